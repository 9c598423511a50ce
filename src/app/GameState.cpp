#include "app/GameState.h"

#include "app/Fader.h"
#include "app/GameManager.h"

void GameState::changeState(GameState* state) { GameManager::getSingletonPtr()->changeState(state); }

void GameState::pushState(GameState* state) { GameManager::getSingletonPtr()->pushState(state); }

void GameState::popState() { GameManager::getSingletonPtr()->popState(); }

void GameState::requestShutdown() { GameManager::getSingletonPtr()->requestShutdown(); }

void GameState::fadeToState(GameState* state) { Fader::getSingletonPtr()->setNextState(state); }
