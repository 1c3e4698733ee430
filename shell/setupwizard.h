// The setup wizard: the pages a product supplies, and the Back, Next and Done dialog over them.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"

class Player;
class SetupWizardDialog;

// The pages a product shell supplies to the setup wizard; the defaults have none.
class WizardPages {
 public:
  virtual ~WizardPages() = default;
  virtual int32_t GetNumPages() { return 0; }
  virtual void CreatePages(SetupWizardDialog* /*wizard*/, int32_t /*kind*/, Player* /*player*/) {}
  virtual void ShowPage(SetupWizardDialog* /*wizard*/, int32_t /*page*/, int32_t /*kind*/) {}
  virtual void OnControl(SetupWizardDialog* /*wizard*/, int32_t /*id*/) {}
  virtual void ApplyPages(SetupWizardDialog* /*wizard*/, int32_t /*kind*/, Player* /*player*/) {}
};

// The product's pages; null (this product) means none.
extern WizardPages* gWizardPages;
int32_t GetNumSetupWizardPages();

// A player's walk through the product's setting pages with Back, Next and Done.
class SetupWizardDialog : public gexDialogBox {
 public:
  enum ButtonId : int32_t { BUTTON_BACK = 0, BUTTON_NEXT = 1, BUTTON_DONE = 2 };
  static constexpr int32_t PAGE_KIND = 3;

  // A null player is the signed-in one.
  explicit SetupWizardDialog(Player* player);
  ~SetupWizardDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void Run();
  void Finish();
  int32_t GetPage() const { return page; }
  Player* GetPlayer() const { return player; }

 private:
  void ShowCurrentPage();

  int32_t page = 0;
  Player* player;
};
