#pragma once
// A picker opened by name leaves the chosen row to its opener as properties named after the
// columns: integers as numbers, decimals as texts with a full stop, null as an invalid value,
// anything else as its text.

#include "platform/dataset/ClientDataSet.h"

#include <QObject>

void Deixar_Linha_Escolhida(QObject &janela, const vx::ClientDataSet &dataSet);
