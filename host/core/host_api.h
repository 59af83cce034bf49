/* The stand-in host's C interface. The SDK libraries are thin code over it, so one set of SDK
 * sources builds with any compiler and C++ ABI (g++ here, clang in Microsoft mode for Windows),
 * while the host's state lives behind it, in code that uses the C++ standard library.
 *
 * Statuses are MStatus codes (0 is success). Objects are reference counted: a function that
 * hands out an object (through a VhObject** or as its result) gives the caller one reference.
 * Texts handed out are the host's; the caller frees them with vh_text_free. */
#ifndef VISTREL_HOST_API_H
#define VISTREL_HOST_API_H

#if defined(_WIN32)
#if defined(VISTREL_BUILDING_HOST_CORE)
#define VH_API __declspec(dllexport)
#else
#define VH_API __declspec(dllimport)
#endif
#define VH_CALL __cdecl
#else
#define VH_API __attribute__((visibility("default")))
#define VH_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VhObject VhObject;

/* In MStatus's numbering. */
enum VhStatus {
  VH_SUCCESS = 0,
  VH_FAILURE = 1,
  VH_INVALID_PARAMETER = 3,
  VH_UNKNOWN_PARAMETER = 5
};

enum VhObjectKind {
  VH_NO_OBJECT,
  VH_ATTRIBUTE,
  VH_NODE,
  VH_MATRIX_DATA,
  VH_PLUGIN,
  VH_PLUG,
  VH_NUMERIC_DATA,
  VH_SELECTION_LIST,
  VH_ARG_LIST,
  VH_MODIFIER,
  VH_DAG_PATH,
  VH_CONTEXT,
  VH_MESH_DATA,
  VH_DAG_ITERATOR
};

/* What a node is, for the SDK to answer MFn type queries in its version's numbering. */
enum VhNodeCategory {
  VH_NOT_A_NODE = -1,
  VH_DEPENDENCY_NODE,
  VH_TRANSFORM_NODE,
  VH_CAMERA_NODE,
  VH_PLUGIN_DEPENDENCY_NODE,
  VH_PLUGIN_LOCATOR_NODE,
  VH_MESH_NODE
};

/* Message severities, as MGlobal and MPxCommand display them. */
enum VhSeverity { VH_INFO, VH_WARNING, VH_ERROR };

/* The host operations a plug-in calls that tests can make fail. */
enum VhOperation {
  VH_OP_REGISTER_NODE,
  VH_OP_DEREGISTER_NODE,
  VH_OP_NUMERIC_ATTRIBUTE_CREATE,
  VH_OP_TYPED_ATTRIBUTE_CREATE,
  VH_OP_SET_STORABLE,
  VH_OP_SET_CONNECTABLE,
  VH_OP_ADD_ATTRIBUTE,
  VH_OP_FIND_PLUG,
  VH_OP_GET_VALUE,
  VH_OP_THIS_MOBJECT, /* the node's own object comes back null, as for a node not yet attached */
  VH_OP_MATRIX_DATA,  /* MFnMatrixData does not attach to the object it is given */
  VH_OP_REGISTER_COMMAND,
  VH_OP_DEREGISTER_COMMAND,
  VH_OP_MODIFIER_DO_IT, /* a modifier's doIt or redo: what it did so far is undone */
  VH_OP_ENUM_ATTRIBUTE_CREATE,
  VH_OP_GET_CAMERA,   /* M3dView::getCamera: the path is left as it was */
  VH_OP_DRAW_TEXT,    /* M3dView::drawText: nothing is drawn */
  VH_OP_CONNECTED_TO, /* MPlug::connectedTo answers false with an empty array */
  VH_OP_REGISTER_UI,
  VH_OP_EXECUTE_COMMAND, /* MGlobal::executeCommand refuses the script before running it */
  VH_OP_UNIT_ATTRIBUTE_CREATE,
  VH_OP_MESH_CREATE,          /* MFnMesh::create makes nothing */
  VH_OP_SET_ACTIVE_SELECTION, /* MGlobal::setActiveSelectionList leaves the selection as it was */
  VH_OP_COUNT
};

enum VhAttributeFlag { VH_FLAG_STORABLE, VH_FLAG_CONNECTABLE, VH_FLAG_KEYABLE };

VH_API void VH_CALL vh_retain(VhObject* object);
VH_API void VH_CALL vh_release(VhObject* object);
VH_API int VH_CALL vh_kind(const VhObject* object);

/* Texts: a copy of `length` characters, or up to the NUL when length < 0 (null reads as ""). */
VH_API char* VH_CALL vh_text_copy(const char* text, int length);
VH_API char* VH_CALL vh_text_from_double(double value);
VH_API void VH_CALL vh_text_free(char* text);
VH_API unsigned VH_CALL vh_text_length(const char* text);
/* A number as MEL writes one, the whole text ("2", "-0.5", "1e3"); nonzero when it is one. */
VH_API int VH_CALL vh_text_to_double(const char* text, double* value);
VH_API int VH_CALL vh_text_equal(const char* a, const char* b);

/* Statuses and the host's error output. */
VH_API const char* VH_CALL vh_status_meaning(int status);
/* Prints "<text>: <meaning>" (or the meaning alone for an empty text) on one line. */
VH_API void VH_CALL vh_print_error(const char* text, int status);

/* Counts a call of the operation; nonzero is the status it is to fail with. */
VH_API int VH_CALL vh_fault(int operation);

/* Attributes. */
VH_API int VH_CALL vh_numeric_attribute_create(const char* longName, const char* shortName,
                                               int numericType, int singlePrecision,
                                               double defaultValue, VhObject** attribute);
VH_API int VH_CALL vh_matrix_attribute_create(const char* longName, const char* shortName,
                                              int dataType, VhObject* defaultData,
                                              VhObject** attribute);
/* A colour: three single-precision numbers (MFnNumericData::k3Float), black by default. */
VH_API int VH_CALL vh_color_attribute_create(const char* longName, const char* shortName,
                                             VhObject** attribute);
/* A colour's default. */
VH_API int VH_CALL vh_attribute_set_default3(VhObject* attribute, double a, double b, double c);
VH_API int VH_CALL vh_enum_attribute_create(const char* longName, const char* shortName,
                                            int defaultIndex, VhObject** attribute);
VH_API int VH_CALL vh_enum_attribute_add_field(VhObject* attribute, const char* field, int index);
/* A distance or angle (MFnUnitAttribute::Type 2 or 1): a double in the internal unit. */
VH_API int VH_CALL vh_unit_attribute_create(const char* longName, const char* shortName,
                                            int unitType, double defaultValue,
                                            VhObject** attribute);
/* MFnUnitAttribute::Type of the attribute; 0 for one that holds no unit. */
VH_API int VH_CALL vh_attribute_unit_type(const VhObject* attribute);
VH_API int VH_CALL vh_attribute_set_flag(VhObject* attribute, int flag, int value);
VH_API int VH_CALL vh_attribute_flag(const VhObject* attribute, int flag, int* value);

/* Plug-ins and registration. A type is registered between begin and end, while its initializer
 * runs; end with the initializer's status keeps the type or forgets it. */
VH_API int VH_CALL vh_plugin_add_function_set(VhObject* plugin, const char* vendor,
                                              const char* version, const char* requiredApiVersion);
VH_API int VH_CALL vh_register_node_begin(VhObject* plugin, const char* typeName, unsigned typeId,
                                          void* creator, int hasInitializer, int kind,
                                          const char* classification);
VH_API int VH_CALL vh_register_node_end(int initializerStatus);
VH_API int VH_CALL vh_deregister_node(VhObject* plugin, unsigned typeId);
VH_API int VH_CALL vh_add_attribute(VhObject* attribute);

/* Plugs and values. */
VH_API int VH_CALL vh_find_plug(VhObject* node, const char* attributeName, VhObject** plug);
VH_API VhObject* VH_CALL vh_plug_new(VhObject* node, VhObject* attribute);
VH_API VhObject* VH_CALL vh_plug_node(const VhObject* plug);
VH_API VhObject* VH_CALL vh_plug_attribute(const VhObject* plug);
VH_API int VH_CALL vh_plug_get_double(const VhObject* plug, double* value);
/* A number into the plug's attribute, as it stores one; a connected destination is refused. */
VH_API int VH_CALL vh_plug_set_double(const VhObject* plug, double value);
VH_API int VH_CALL vh_plug_get_matrix(const VhObject* plug, VhObject** matrixData);
/* A plug's value as data: matrix data for a matrix, numeric data for a colour. */
VH_API int VH_CALL vh_plug_get_data(const VhObject* plug, VhObject** data);
/* The three numbers of numeric data; null for anything else. */
VH_API const double* VH_CALL vh_numeric_data_values(const VhObject* data);
/* The 16 values of matrix data, row by row; null for anything else. */
VH_API const double* VH_CALL vh_matrix_data_values(const VhObject* data);

/* Plug reads at a time: a context from vh_context_new, or null for the current time. */
VH_API int VH_CALL vh_plug_get_double_at(const VhObject* plug, const VhObject* context,
                                         double* value);
VH_API int VH_CALL vh_plug_get_matrix_at(const VhObject* plug, const VhObject* context,
                                         VhObject** matrixData);
VH_API int VH_CALL vh_plug_get_data_at(const VhObject* plug, const VhObject* context,
                                       VhObject** data);

/* Time, in MTime::Unit's numbering (kHours 1 ... kNTSCField 11; others are refused). */
VH_API int VH_CALL vh_time_ui_unit(void);
VH_API int VH_CALL vh_set_time_ui_unit(int unit);
/* The host's ticks (6000 a second) per unit; 0 for a unit it does not have here. */
VH_API double VH_CALL vh_time_ticks_per(int unit);
VH_API int VH_CALL vh_current_time(int unit, double* value);
VH_API int VH_CALL vh_set_current_time(double value, int unit);
/* A context evaluating at the time (VH_CONTEXT); null for a unit not known here. */
VH_API VhObject* VH_CALL vh_context_new(double value, int unit);
/* The context's time (the current time for null, the normal context). */
VH_API int VH_CALL vh_context_time(const VhObject* context, int unit, double* value);
VH_API int VH_CALL vh_context_is_normal(const VhObject* context);

/* Meshes: the vertices and faces gathered in mesh data, then made into a mesh shape under the
 * parent transform (the shape is answered), or under a new transform (the transform is). */
VH_API VhObject* VH_CALL vh_mesh_data_new(void);
VH_API void VH_CALL vh_mesh_data_add_point(VhObject* data, double x, double y, double z);
VH_API void VH_CALL vh_mesh_data_add_count(VhObject* data, int count);
VH_API void VH_CALL vh_mesh_data_add_connect(VhObject* data, int vertex);
VH_API int VH_CALL vh_mesh_create(const VhObject* data, int numVertices, int numPolygons,
                                  VhObject* parent, VhObject** created);
VH_API int VH_CALL vh_mesh_counts(const VhObject* node, int* vertices, int* polygons);
VH_API int VH_CALL vh_mesh_point(const VhObject* node, int vertex, float* xyz);
VH_API int VH_CALL vh_mesh_polygon_size(const VhObject* node, int polygon); /* -1: none */
VH_API int VH_CALL vh_mesh_polygon_vertex(const VhObject* node, int polygon, int index);
/* The node's bounding box in its own space: min x, y, z, then max; *empty when nothing is in it. */
VH_API int VH_CALL vh_node_bounding_box(const VhObject* node, int* empty, double* values);

/* MItDag: every path below the root (a path, a node's first path, or the world for null), depth
 * or breadth first, taken when the walk starts. */
VH_API VhObject* VH_CALL vh_dag_iterator_new(const VhObject* root, int breadthFirst);
VH_API int VH_CALL vh_dag_iterator_done(const VhObject* iterator);
VH_API void VH_CALL vh_dag_iterator_next(VhObject* iterator);
VH_API void VH_CALL vh_dag_iterator_prune(VhObject* iterator);
VH_API VhObject* VH_CALL vh_dag_iterator_path(const VhObject* iterator); /* null when done */
VH_API unsigned VH_CALL vh_dag_iterator_depth(const VhObject* iterator);

/* Working units, as MDistance numbers them (kInches 1 ... kMeters 8). The internal unit is
 * centimetres. */
VH_API int VH_CALL vh_linear_unit(void);
VH_API double VH_CALL vh_unit_centimetres(int unit); /* centimetres per unit; 0 for none */
VH_API int VH_CALL vh_set_linear_unit(int unit);

/* Nodes in the scene: names, the DAG, selection. A node a modifier made and has not done yet
 * (or has undone) has no name and is found by none. */
VH_API int VH_CALL vh_node_category(const VhObject* node);
VH_API char* VH_CALL vh_node_name(const VhObject* node);
VH_API VhObject* VH_CALL vh_node_by_name(const char* name);
VH_API VhObject* VH_CALL vh_node_parent(const VhObject* node); /* null at the world */
/* An instanced node's parents, in the order it was placed under them. */
VH_API unsigned VH_CALL vh_node_parent_count(const VhObject* node);
VH_API VhObject* VH_CALL vh_node_parent_at(const VhObject* node, unsigned index);
VH_API unsigned VH_CALL vh_node_child_count(const VhObject* node);
VH_API VhObject* VH_CALL vh_node_child(const VhObject* node, unsigned index);

VH_API VhObject* VH_CALL vh_selection_list_new(void);
VH_API unsigned VH_CALL vh_selection_list_length(const VhObject* list);
VH_API VhObject* VH_CALL vh_selection_list_item(const VhObject* list, unsigned index);
/* merge: nothing is added when the list holds the node already. */
VH_API int VH_CALL vh_selection_list_add(VhObject* list, VhObject* node, int merge);
/* Every object the name, path or pattern (with * and ?) matches: paths for DAG nodes. A name or
 * path that matches more than one object adds nothing and fails, as no pattern does. */
VH_API int VH_CALL vh_selection_list_add_name(VhObject* list, const char* name);
/* merge: nothing is added when the list holds the path already. */
VH_API int VH_CALL vh_selection_list_add_path(VhObject* list, VhObject* path, int merge);
VH_API void VH_CALL vh_selection_list_clear(VhObject* list);
/* The list's items become the source's. */
VH_API int VH_CALL vh_selection_list_copy(VhObject* list, const VhObject* source);
VH_API int VH_CALL vh_selection_list_remove(VhObject* list, unsigned index);
/* A node is in the list as itself or as a path's last node; a path as that path. */
VH_API int VH_CALL vh_selection_list_has(const VhObject* list, const VhObject* item);
VH_API int VH_CALL vh_active_selection(VhObject* list); /* replaces the list's items */
/* MGlobal::setActiveSelectionList: adjustment is MGlobal::ListAdjustment (replace 0, XOR 1,
 * add 2, remove 3). */
VH_API int VH_CALL vh_set_active_selection(const VhObject* list, int adjustment);

/* A plug's connections into a list (the selection list object holds any objects): its source
 * when asDestination, then the plugs it feeds when asSource, in the order they were made. */
VH_API int VH_CALL vh_plug_connections(const VhObject* plug, int asDestination, int asSource,
                                       VhObject* list);

/* Plug elements of an array attribute, by logical index. A source found by vh_plug_connections
 * is the element the connection comes from. */
VH_API VhObject* VH_CALL vh_plug_element(const VhObject* plug, unsigned logicalIndex);
/* The element's logical index; VH_INVALID_PARAMETER for a plug that is no element. */
VH_API int VH_CALL vh_plug_logical_index(const VhObject* plug, unsigned* logicalIndex);

/* DAG paths: the nodes from the world down to one instance of a node. A node's first path is
 * that of its first parent's first path; its paths in order are its instance numbers. */
VH_API VhObject* VH_CALL vh_dag_path_new(VhObject* node); /* the node's first path; empty */
VH_API VhObject* VH_CALL vh_dag_path_copy(const VhObject* path);
VH_API unsigned VH_CALL vh_dag_path_size(const VhObject* path);
/* The node at the index from the world (0); null past the end. */
VH_API VhObject* VH_CALL vh_dag_path_node_at(const VhObject* path, unsigned index);
VH_API int VH_CALL vh_dag_path_push(VhObject* path, VhObject* child);
VH_API int VH_CALL vh_dag_path_pop(VhObject* path, unsigned count);
VH_API int VH_CALL vh_dag_path_equal(const VhObject* a, const VhObject* b);
/* The product of the local matrices of the path's transforms, the lowest first (row vectors);
 * not inclusive leaves out the last node's own; or its inverse. Sixteen values, row by row. */
VH_API int VH_CALL vh_dag_path_matrix(const VhObject* path, int inclusive, int inverse,
                                      double* values);
VH_API unsigned VH_CALL vh_dag_path_instance_number(const VhObject* path);
/* 1 while the path is one of its last node's paths (none of its nodes deleted or moved), else 0. */
VH_API int VH_CALL vh_dag_path_is_valid(const VhObject* path);
VH_API unsigned VH_CALL vh_node_path_count(const VhObject* node);
VH_API VhObject* VH_CALL vh_node_path(const VhObject* node, unsigned instance);
/* "|a|b|c", or the shortest unique partial name ("c", "b|c"). */
VH_API char* VH_CALL vh_dag_path_name(const VhObject* path, int full);

/* Commands. An argument list is the words a command was invoked with. */
VH_API int VH_CALL vh_register_command(VhObject* plugin, const char* name, void* creator,
                                       void* syntaxCreator);
VH_API int VH_CALL vh_deregister_command(VhObject* plugin, const char* name);
VH_API unsigned VH_CALL vh_arg_list_length(const VhObject* args);
VH_API const char* VH_CALL vh_arg_list_item(const VhObject* args, unsigned index);
/* The running command's result, a string array. */
VH_API void VH_CALL vh_result_clear(void);
VH_API void VH_CALL vh_result_append(const char* text);
VH_API void VH_CALL vh_display(int severity, const char* text);

/* MEL, through the interpreter the host application installs (none: every script fails). */
VH_API int VH_CALL vh_execute_command(const char* script);
/* ... and its string-array result, on success, as a list read with vh_arg_list_length and
 * vh_arg_list_item (the caller releases it). */
VH_API int VH_CALL vh_execute_command_result(const char* script, VhObject** result);
/* MGlobal::MMayaState's first two values, the same in every version: 0 with the UI, 1 batch. */
VH_API int VH_CALL vh_maya_state(void);
/* MFnPlugin::registerUI: the MEL procedures run as the plug-in loads and unloads, with the UI
 * or in batch mode (empty: none). Refused while a procedure named is not defined. */
VH_API int VH_CALL vh_plugin_register_ui(VhObject* plugin, const char* creation,
                                         const char* deletion, const char* creationBatch,
                                         const char* deletionBatch);

/* Modifiers: the node is made at once, out of the scene; doIt puts it in (with a default name
 * unless renamed) and undo takes it out. A modifier that goes destroys the nodes it holds out of
 * the scene. */
VH_API VhObject* VH_CALL vh_modifier_new(void);
VH_API int VH_CALL vh_modifier_create_node(VhObject* modifier, const char* typeName,
                                           unsigned typeId, VhObject* parent, VhObject** node);
VH_API int VH_CALL vh_modifier_rename(VhObject* modifier, VhObject* node, const char* name);
VH_API int VH_CALL vh_modifier_connect(VhObject* modifier, const VhObject* sourcePlug,
                                       const VhObject* destinationPlug);
/* The node and what is below it only through it leave the scene (and come back on undo). */
VH_API int VH_CALL vh_modifier_delete_node(VhObject* modifier, VhObject* node);
/* Under the transform alone, or the world for null. */
VH_API int VH_CALL vh_modifier_reparent(VhObject* modifier, VhObject* node, VhObject* parent);
VH_API int VH_CALL vh_modifier_do(VhObject* modifier);
VH_API int VH_CALL vh_modifier_undo(VhObject* modifier);

/* What the host calls in plug-in code, installed by the SDK libraries as they load: calls in the
 * plug-in's own C++ ABI are made by code built with the plug-in's compiler. */
typedef struct VhView {
  void(VH_CALL* beginGL)(void* context);
  void(VH_CALL* endGL)(void* context);
  void* context;
  /* The path of the camera shape the view looks through (VH_DAG_PATH: one of its instances), or
     null (a view with no camera). */
  VhObject* camera;
  /* M3dView::drawText at a point in world space; position is M3dView::TextPosition. */
  void(VH_CALL* drawText)(void* context, const char* text, double x, double y, double z,
                          int position);
} VhView;

typedef struct VhNodeBridge {
  /* MStatus (*)(MObject) called with the plug-in object. */
  int(VH_CALL* callEntryPoint)(void* entryPoint, VhObject* plugin);
  /* Runs the creator, attaches the instance to its node object, runs postConstructor. */
  void*(VH_CALL* createNode)(void* creator, VhObject* node);
  void(VH_CALL* destroyNode)(void* instance);
  int(VH_CALL* nodeType)(void* instance);
  int(VH_CALL* compute)(void* instance, VhObject* plug, int* dataBlockAccesses);
} VhNodeBridge;

typedef struct VhLocatorBridge {
  /* path: the instance being drawn (VH_DAG_PATH). */
  void(VH_CALL* draw)(void* instance, VhObject* path, int style, int status, const VhView* view);
  int(VH_CALL* isBounded)(void* instance);
} VhLocatorBridge;

typedef struct VhCommandBridge {
  void*(VH_CALL* create)(void* creator); /* the MPxCommand*, null if the creator made none */
  int(VH_CALL* doIt)(void* command, VhObject* args);
  int(VH_CALL* undoIt)(void* command);
  int(VH_CALL* redoIt)(void* command);
  int(VH_CALL* isUndoable)(void* command);
  void(VH_CALL* destroy)(void* command);
} VhCommandBridge;

VH_API void VH_CALL vh_install_node_bridge(int apiVersion, const VhNodeBridge* bridge);
VH_API void VH_CALL vh_install_locator_bridge(int apiVersion, const VhLocatorBridge* bridge);
VH_API void VH_CALL vh_install_command_bridge(int apiVersion, const VhCommandBridge* bridge);

#ifdef __cplusplus
}
#endif

#endif
