/// A template after its parameters, styles, repeats and uses have been worked in: only objects, components
/// and the components' own elements are left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace glacet {

struct TemplateNode {
    struct Attribute {
        std::string key;
        std::string value;
        /// A style may carry more than this element has a use for.
        bool isFromStyle = false;
    };

    [[nodiscard]] bool IsObject() const { return tag == "Object"; }
    [[nodiscard]] const Attribute* Find(std::string_view key) const;
    void Set(Attribute attribute);

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
};

/// Null when the file is missing or no XML. Each file is read once in a run.
std::shared_ptr<const TemplateNode> ExpandTemplate(std::string_view path, const TemplateArguments& arguments);

void ReportTemplateMistake(std::string_view path, std::string_view what);
/// How many mistakes have been reported in the process, so that what was read without one can be kept.
std::uint64_t TemplateMistakeCount();

/// The file of a template in the runtime's assets.
std::filesystem::path TemplateFile(std::string_view path);

}  // namespace glacet
