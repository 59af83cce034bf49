// A host loads only modules built for its own API version: another version's module has other
// virtual slots and layouts, so it is refused with one line and registers nothing. One program
// per host version, each given all four deliverables.
#include <gtest/gtest.h>

#include "all_modules.h"

#include <string>
#include <vector>

#include "host_session.h"

namespace {

using vistrel_host::HostSession;

TEST(HostApiVersion, RefusesEveryOtherVersionsModuleAndLoadsItsOwn) {
  const std::vector<Deliverable> modules = allModules();
  ASSERT_EQ(modules.size(), 4u);
  HostSession host;
  const std::vector<std::string> typesBefore = host.scene().typeNames();
  int own = 0;
  for (const Deliverable& module : modules) {
    SCOPED_TRACE(module.path);
    std::string error;
    const int id = host.loadModule(module.path, &error);
    if (module.api == VISTREL_HOST_API) {
      ++own;
      ASSERT_GE(id, 0) << error;
      ASSERT_TRUE(host.initializePlugin(id)) << host.errorOutput();
      EXPECT_EQ(host.typesOf(id), std::vector<std::string>{"vistrelNode"});
      ASSERT_TRUE(host.uninitializePlugin(id));
      ASSERT_TRUE(host.unloadModule(id, &error)) << error;
      continue;
    }
    EXPECT_EQ(id, -1);
    const std::string versionLine =
        module.path + ": built for API " + module.api + ", this host is " + VISTREL_HOST_API;
    // The 5.0 libraries lack functions that newer modules' node classes refer to, and the newer
    // ones lack the 5.0 module's two-parameter registerUI, so there the dynamic linker refuses
    // the module before its MApiVersion can be read, as in a real host.
    if (std::string(VISTREL_HOST_API) == "500" || module.api == "500") {
      EXPECT_NE(error.find("undefined symbol"), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, versionLine);
    }
    EXPECT_EQ(host.scene().typeNames(), typesBefore);
    EXPECT_EQ(host.errorOutput(), "");
  }
  EXPECT_EQ(own, 1) << "exactly one deliverable is this host's own";
}

}  // namespace
