/// The framework by itself, over a copy of the templates that a test may overwrite.
#pragma once

#include <fmt/format.h>

#include "framework/app/CoreServices.h"
#include "framework/app/Framework.h"
#include "framework/ui/UiMgr.h"
#include "support/RuntimeTest.h"

namespace glacet {

class FrameworkTest : public RuntimeTest {
protected:
    FrameworkTest() {
        namespace fs = std::filesystem;
        for (const char* shared : {"art", "data", "sound"}) {
            fs::create_directory_symlink(options.assetsDir / shared, _assets.Path() / shared);
        }
        fs::copy(options.assetsDir / "ui/", _assets.Path() / "ui", fs::copy_options::recursive);
        options.assetsDir = _assets.Path();
        Relaunch();
    }

    void Relaunch() {
        Restart();
        StartFrameworkAlone();
        Ui().Init();
    }

    /// Before the template is first used.
    void WriteTemplate(std::string_view path, std::string_view xml) const {
        _assets.Write(fmt::format("ui/{}.xml", path), xml);
    }

    void WriteUi(UiType type, bool isPopup, std::string_view children = {}) const {
        WriteTemplate(TemplatePathOf(type),
                      fmt::format(R"(<Object anchor="stretch"><UiContext IsPopup="{}"/>{}</Object>)", isPopup,
                                  children));
    }

    /// A square button of 80, to be bound by its name, centred at "x y".
    static std::string ButtonXml(std::string_view name, std::string_view position) {
        return fmt::format(R"(<Object name="{}" pos="{}" size="80"><Button/><UiBinder/></Object>)", name,
                           position);
    }

    static UiMgr& Ui() { return *CoreServices::Ui(); }

private:
    TemporaryFolder _assets;
};

}  // namespace glacet
