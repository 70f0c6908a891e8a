// The built module, loaded the way the editor loads it: its exports by name, only those, and its
// registrations made while it loads.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ORKDictionary.h"
#include "ORKDlgFrame.h"
#include "ORKDlgSpinner.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMetaClass.h"
#include "ORKStandardUIObject.h"
#include "ORKUserActions.h"
#include "StandardFixture.h"

namespace {
// These must be present, but the list is not complete: the export test also accepts other names
// that begin like the two creation functions.
const std::set<std::string> kExports = {
    "CreateBOAORKIStandardUserEditorFactoryORKPrtSimpleHoleValueFormat",
    "CreateTIEORKIStandardUserFrameORKPrtSimpleHoleValuePanelFormat",
    "VELMORA_KDK2_INTERNAL_ORKTorvexStandard",
};

// Loaded once for the whole program and never unloaded: the dictionary points into it.
void* Module() {
  // The static makes the load happen on the first call only; later calls get the same handle, or
  // the same null. RTLD_NOW makes an unresolved symbol fail here instead of at first use, and
  // RTLD_LOCAL keeps the module's names out of the global scope, so they are reached through the
  // handle.
  static void* handle = dlopen(ORK_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// The names a shared object exports: defined, global or weak, default visibility, in .dynsym.
std::set<std::string> ExportedNames(const std::string& path) {
  // Opened at the end, so the position is the file size. A file that cannot be opened reports -1,
  // which becomes 0 and leads to an empty result.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<char> bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::set<std::string> names;
  // The header may only be read once there are enough bytes for it.
  if (bytes.size() < sizeof(Elf64_Ehdr)) return names;
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
  if (header->e_ident[EI_CLASS] != ELFCLASS64) return names;
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes.data() + header->e_shoff);
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    // For a symbol table section, sh_link is the index of the section that holds its names.
    const char* strings = bytes.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(bytes.data() + sections[i].sh_offset);
    const size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    for (size_t s = 0; s < count; ++s) {
      const Elf64_Sym& sym = symbols[s];
      const int binding = ELF64_ST_BIND(sym.st_info);
      // Undefined symbols are what the module imports from others, and a name offset of 0 means no
      // name.
      if (sym.st_shndx == SHN_UNDEF || sym.st_name == 0) continue;
      // Unique symbols are a GNU binding that is visible to other modules as well, so they count
      // as exports.
      if (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE) continue;
      if (ELF64_ST_VISIBILITY(sym.st_other) != STV_DEFAULT) continue;
      // The set stores copies, because the names point into a buffer that ends with this function.
      names.insert(strings + sym.st_name);
    }
  }
  return names;
}
}  // namespace

TEST(TorvexUIModule, LoadsAndFindsEachExportByName) {
  void* module = Module();
  ASSERT_NE(module, nullptr) << dlerror();
  for (const std::string& name : kExports) EXPECT_NE(dlsym(module, name.c_str()), nullptr) << name;
  auto marker =
      reinterpret_cast<int (*)()>(dlsym(module, "VELMORA_KDK2_INTERNAL_ORKTorvexStandard"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);
  // A look-up through the handle also searches the module's dependencies, so null means that none
  // of them offers the name either.
  EXPECT_EQ(dlsym(module, "ORKTorvexRegisterLine"), nullptr);
}

TEST(TorvexUIModule, ExportsNothingElse) {
  const std::set<std::string> exported = ExportedNames(ORK_MODULE_PATH);
  // An unreadable file gives an empty set, and the loop below would then pass without checking
  // anything.
  ASSERT_FALSE(exported.empty());
  // Every export is a creation function or the marker, and the simple hole's are among them.
  for (const std::string& name : exported) {
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    const bool creation = name.rfind("CreateBOAORKIStandardUserEditorFactory", 0) == 0 ||
                          name.rfind("CreateTIEORKIStandardUserFrame", 0) == 0;
    EXPECT_TRUE(creation || name == "VELMORA_KDK2_INTERNAL_ORKTorvexStandard") << name;
  }
  for (const std::string& name : kExports) EXPECT_EQ(exported.count(name), 1u) << name;
}

TEST(TorvexUIModule, RegistersItsLinesWhileLoading) {
  ASSERT_NE(Module(), nullptr) << dlerror();
  std::vector<std::string> lines;
  // The dictionary can hold lines from elsewhere, so they are filtered by module name. Their order
  // is kept, and the comparison at the end relies on it.
  for (const ORKDictionaryEntry& e : ORKDictionary::Entries())
    if (std::string(e.ClassMeta->GetModule()) == "TorvexUI") lines.push_back(e.CreateName);
  // The simple hole value factory (row 11) comes before its panel (row 12).
  const auto factory =
      std::find(lines.begin(), lines.end(),
                "CreateBOAORKIStandardUserEditorFactoryORKPrtSimpleHoleValueFormat");
  const auto panel = std::find(lines.begin(), lines.end(),
                               "CreateTIEORKIStandardUserFrameORKPrtSimpleHoleValuePanelFormat");
  ASSERT_NE(factory, lines.end());
  ASSERT_NE(panel, lines.end());
  EXPECT_LT(factory, panel);
}

TEST(TorvexUIModule, EditsARowThroughTheLoadedModule) {
  ASSERT_NE(Module(), nullptr) << dlerror();
  StandardFixture f({.Key = "SimpleHoleValues", .Rows = {{ORKUnicodeString("D5"), 5.0}}});
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  ORKMetaClass* cls = ORKDictionary::FindFactoryClass("ORKStd_SimpleHoleValueFormat",
                                                      IID_ORKIStandardUserEditorFactory);
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory);
  ASSERT_NE(create, nullptr);
  ORKBaseUnknown* made = create(nullptr, nullptr);
  ORKVar<ORKIStandardUserEditorFactory> factory(made);
  // The handle holds its own reference by now, so the one from creation can be given back.
  // Releasing before the handle is made could destroy the object.
  if (made) made->Release();
  ASSERT_TRUE(factory);

  auto* editor = new ORKDlgFrame(nullptr, "StandardEditor", 1);
  ORKDlgFrame* panel = nullptr;
  ASSERT_EQ(factory->CreateEditor(ui.Get(), editor, &panel), S_OK);
  // The cast gives null if the control is absent or of another type, so a renamed spinner shows up
  // here as a failed action.
  ASSERT_TRUE(ORKUserActions::Set(
      dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "DiamSpinner")), 5.5));
  {
    // The block lets go of the frame interface before the editor that contains the panel is asked
    // to be destroyed.
    ORKVar<ORKIStandardUserFrame> frame(static_cast<ORKBaseUnknown*>(panel));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->CommitModification(), S_OK);
  }
  // The row started at 5.0, so 5.5 proves that the commit reached the standard.
  EXPECT_NEAR(f.Real("Diameter", 1), 5.5, 1e-9);
  editor->RequestDelayedDestruction();
}
