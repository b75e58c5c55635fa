/*
 * Lists a block's template data by name and sorts blocks into kinds: boxes by prototype name,
 * composites by whether a CompositeBlock component is present.
 */
#include "castle/blocks/BlockPrototype.h"

#include "castle/blocks/CompositeBlock.h"

namespace pelto {

void BlockPrototype::Describe(Fields& fields) {
    fields("divisions", divisions);
    fields("chunks", chunks);
    fields("prototype", prototype);
}

bool BlockPrototype::IsBox() const {
    return prototype == "Block" || prototype == "MetalBlock" || prototype == "Glass";
}

bool BlockPrototype::IsComposite() const {
    return Get<CompositeBlock>() != nullptr;
}

}  // namespace pelto
