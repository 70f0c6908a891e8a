#pragma once
// The host's generic standard panel: builds one labelled control per value of the standard
// object from the panel resource that its subclass names (GetResourceFilename(0)), loads them,
// and writes the user's values back on commit. Resource format: host/README.md, "Standard panel
// adapter".
#include <string>
#include <vector>

#include "ORKDlgFrame.h"

class ORKIStandardUIObject;
class ORKIStandardValue;
class ORKStdPanelResource;
struct ORKStdPanelValue;

class ORKVRTUIStdPanelAdapter : public ORKDlgFrame {
 public:
  ORKVRTUIStdPanelAdapter(ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name);
  ~ORKVRTUIStdPanelAdapter() override;

  // S_OK when every value got its control and was loaded; E_FAIL without a standard object, a
  // value table or a resource; E_INVALIDARG when the resource has faulty lines (see Problems) or a
  // value could not be read (its control stays empty). The controls that could be made stay.
  virtual HRESULT Build();
  // Writes the values the user changed, all or nothing: on a failed write the values already
  // written are put back and the failure code is returned. S_OK when there is nothing to write.
  virtual HRESULT CommitModification();

  // What Build found wrong with the panel resource, as "file:line: what".
  const std::vector<std::string>& Problems() const { return _Problems; }

 protected:
  ORKIStandardUIObject* _Object;  // referenced

 private:
  struct Field;
  struct Target;
  static HRESULT OpenTarget(ORKIStandardUIObject& object, Target& t);
  // Build's jobs: the resource, then for each value its controls and its load, then the callbacks.
  bool LoadResource(ORKStdPanelResource& resource);
  Field MakeField(const Target& target, const ORKStdPanelResource& resource,
                  const ORKUnicodeString& name, int gridRow);
  void MakeSpinner(const Target& target, const ORKStdPanelValue* described,
                   const std::string& column, Field& f);
  void MakeCombo(const ORKStdPanelValue& described, const std::string& column, Field& f);
  static HRESULT LoadField(ORKIStandardValue& table, const Field& f);
  void SubscribeFields();
  void OnValueModified(ORKCommand* sender, ORKNotification* notification,
                       ORKCommandClientData data);

  std::vector<Field> _Fields;
  std::vector<std::string> _Problems;
  bool _ReadOnly = true;
};
