#include "game/Engine.h"

#include "core/Catalogs.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/Pictures.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"
#include "machines/Jobs.h"
#include "machines/MachineService.h"
#include "orders/OrderBoard.h"
#include "orders/Publicity.h"
#include "orders/StockList.h"
#include "shops/Buildings.h"
#include "shops/MachineShop.h"
#include "shops/RollShop.h"

namespace rollopack {

Engine::Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir)
    : screen(screen), clock(clock), dialogs(dialogs), random(random),
      game_(screen, clock, dialogs, random, std::move(appDir)) {}

std::vector<std::string> Engine::TakePictureErrors() {
    return display::TakePictureErrors(game_);
}

void Engine::ReportPictureErrors() {
    for (const std::string& error : TakePictureErrors())
        dialogs.Error(error);
}

// The actions that end on the main page with the clock running, when they succeed.

void Engine::Execute() {
    orders::GetNewOrders(game_);
    ShowMainAndRun();
}

void Engine::Buy(int32_t model) {
    if (shops::Buy(game_, model))
        ShowMainAndRun();
}

void Engine::Hire() {
    if (shops::Hire(game_))
        ShowMainAndRun();
}

// Everything else is the subsystem's or the display's own.

void Engine::ShowSaldo() {
    display::ShowSaldo(game_);
}
void Engine::ShowDay() {
    display::ShowDay(game_);
}
void Engine::ShowDifficulty() {
    display::ShowDifficulty(game_);
}
void Engine::GetNewOrders() {
    orders::GetNewOrders(game_);
}
int32_t Engine::WidthToFoilnr(int32_t width) {
    return rollopack::WidthToFoilnr(width);
}
void Engine::ShowOrders() {
    display::ShowOrders(game_);
}
void Engine::PreviousOffer() {
    orders::PreviousOffer(game_);
}
void Engine::NextOffer() {
    orders::NextOffer(game_);
}
void Engine::Accept() {
    orders::Accept(game_);
}
std::string Engine::StockLine(int32_t k) const {
    return display::StockLine(game_, k);
}
void Engine::RebuildStockList() {
    display::RebuildStockList(game_);
}
void Engine::StockListMouseUp() {
    orders::StockListMouseUp(game_);
}
void Engine::ResetSelectedEntry() {
    display::ResetSelectedEntry(game_);
}
void Engine::ShowMachine(int32_t place) {
    display::ShowMachine(game_, place);
}
void Engine::ShowMachineItem(int32_t place) {
    display::ShowMachineItem(game_, place);
}
void Engine::BlinkerOnOff(int32_t place, bool on) {
    display::BlinkerOnOff(game_, place, on);
}
void Engine::LoadJob(int32_t place) {
    machines::LoadJob(game_, place);
}
void Engine::StartMachine(int32_t place) {
    machines::StartMachine(game_, place);
}
void Engine::StopMachine(int32_t place) {
    machines::StopMachine(game_, place);
}
void Engine::TakeBack(int32_t place) {
    machines::TakeBack(game_, place);
}
bool Engine::ItemTakeBack(int32_t place) {
    return machines::ItemTakeBack(game_, place);
}
void Engine::DeleteItemVisual(int32_t place) {
    display::DeleteItemVisual(game_, place);
}
void Engine::Repair(int32_t place) {
    machines::Repair(game_, place);
}
void Engine::Sell(int32_t place) {
    machines::Sell(game_, place);
}
void Engine::Destroy(int32_t place) {
    machines::Destroy(game_, place);
}
void Engine::DeleteMachine(int32_t place) {
    machines::DeleteMachine(game_, place);
}
int32_t Engine::RepairCost(int32_t model, int32_t condition) {
    return machines::RepairCost(model, condition);
}
int32_t Engine::SalePrice(int32_t model, int32_t condition) {
    return machines::SalePrice(model, condition);
}
void Engine::CreateShop() {
    shops::CreateShop(game_);
}
void Engine::ShowPlaces() {
    display::ShowPlaces(game_);
}
void Engine::ShowYourFoil() {
    display::ShowYourFoil(game_);
}
void Engine::BuyFoilLot(int32_t lot) {
    shops::BuyFoilLot(game_, lot);
}
void Engine::BuyPromo() {
    shops::BuyPromo(game_);
}
void Engine::NewFoilPromo() {
    shops::NewFoilPromo(game_);
}
void Engine::ShowPromo() {
    display::ShowPromo(game_);
}
void Engine::ShowHouse() {
    display::ShowHouse(game_);
}
void Engine::HousesOnOff() {
    display::HousesOnOff(game_);
}
void Engine::ChooseHouse(int32_t building) {
    shops::ChooseHouse(game_, building);
}
void Engine::ShowPicture(const std::string& control, const std::string& relPath) {
    display::ShowPicture(game_, control, relPath);
}
void Engine::ShowNamedPicture(const std::string& control, const std::string& folder,
                              const std::string& name) {
    display::ShowNamedPicture(game_, control, folder, name);
}
void Engine::ShowItemPicture(const std::string& control, int32_t item) {
    display::ShowItemPicture(game_, control, item);
}

} // namespace rollopack
