/*
 * Gives each cell type its lower-case word, and "?" for a value that matches no enumerator.
 */
#include "data/config/column.hpp"

std::string_view CellTypeName(CellType type) {
  switch (type) {
    case CellType::Text:
      return "text";
    case CellType::Integer:
      return "integer";
    case CellType::Real:
      return "real";
    case CellType::Boolean:
      return "boolean";
    case CellType::Reference:
      return "reference";
  }
  return "?";
}
