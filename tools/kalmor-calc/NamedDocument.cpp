#include "tools/kalmor-calc/NamedDocument.h"

namespace kalmor::calc {

output::Json namedDocument(const std::string& file) {
    output::Json document = output::jsonDocument();
    document["file"] = file;
    return document;
}

}  // namespace kalmor::calc
