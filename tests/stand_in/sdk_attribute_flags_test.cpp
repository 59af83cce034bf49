// The stand-in's attribute flags hold what a plug-in sets, either way: a setter that ignored its
// argument would let a plug-in that gets its flags wrong pass every other test.
#include "host_session.h"
#include "sdk_internal.h"

#include <gtest/gtest.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MPxNode.h>

namespace {

struct FlagCase {
  const char* name;
  bool storable;
  bool connectable;
  bool keyable;
};

const FlagCase kCases[] = {
    {"neither", false, false, false},
    {"storable only", true, false, false},
    {"connectable only", false, true, false},
    {"both", true, true, false},
    {"keyable and connectable", false, true, true},
};

// What the initializer of the type under test sets, and what the function set read back.
FlagCase current;
bool readStorable = false;
bool readConnectable = false;
bool readKeyable = false;

class FlagNode : public MPxNode {
 public:
  static void* creator() { return new FlagNode; }
  static MStatus initialize() {
    MFnNumericAttribute numeric;
    MStatus status;
    const MObject value = numeric.create("value", "v", MFnNumericData::kDouble, 0.0, &status);
    // Keyable is set the other way first, so a setter that ignores its argument shows.
    if (!status || !numeric.setStorable(current.storable) ||
        !numeric.setConnectable(current.connectable) || !numeric.setKeyable(!current.keyable) ||
        !numeric.setKeyable(current.keyable)) {
      return MStatus::kFailure;
    }
    readStorable = numeric.isStorable();
    readConnectable = numeric.isConnectable();
    readKeyable = numeric.isKeyable();
    return addAttribute(value);
  }
};

TEST(SdkAttributeFlags, HoldWhatWasSetEitherWay) {
  vistrel_host::HostSession host;
  MObject pluginObject = MHostInternal::wrap(host.inProcessPluginObject());
  MFnPlugin plugin(pluginObject, "test", "1", "Any");
  unsigned int id = 0x7000;
  for (const FlagCase& c : kCases) {
    SCOPED_TRACE(c.name);
    current = c;
    ASSERT_TRUE(
        plugin.registerNode("flagNode", MTypeId(id), FlagNode::creator, FlagNode::initialize));
    EXPECT_EQ(readStorable, c.storable) << "isStorable";
    EXPECT_EQ(readConnectable, c.connectable) << "isConnectable";
    EXPECT_EQ(readKeyable, c.keyable) << "isKeyable";
    const auto type = host.scene().typeInfo("flagNode");
    ASSERT_TRUE(type.has_value());
    ASSERT_EQ(type->attributes.size(), 1u);
    EXPECT_EQ(type->attributes[0].storable, c.storable) << "the host's record";
    EXPECT_EQ(type->attributes[0].connectable, c.connectable) << "the host's record";
    EXPECT_EQ(type->attributes[0].keyable, c.keyable) << "the host's record";
    ASSERT_TRUE(plugin.deregisterNode(MTypeId(id++)));
  }
}

// A function set on nothing refuses the flags rather than pretending to hold them.
TEST(SdkAttributeFlags, AreRefusedWithoutAnAttribute) {
  vistrel_host::HostSession host;
  MFnNumericAttribute unattached;
  EXPECT_EQ(unattached.setStorable(true).statusCode(), MStatus::kInvalidParameter);
  EXPECT_EQ(unattached.setConnectable(false).statusCode(), MStatus::kInvalidParameter);
  MStatus status;
  EXPECT_FALSE(unattached.isStorable(&status));
  EXPECT_EQ(status.statusCode(), MStatus::kInvalidParameter);
}

}  // namespace
