#pragma once
// A picker opened by name leaves the chosen row to its opener as properties named after the
// columns: integers as numbers, decimals as texts with a full stop, null as an invalid value,
// anything else as its text.

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class QWidget;

#include <initializer_list>

void Deixar_Linha_Escolhida(QObject &janela, const vx::ClientDataSet &dataSet);

// The opener's side: the properties a picker left at closing, read before it is freed.
QVariantMap Ler_Linha_Escolhida(const QObject &janela, std::initializer_list<const char *> nomes);
int Inteiro_Escolhido(const QVariantMap &linha, const char *nome);
// A decimal of the chosen row into a field; a null leaves the field null.
void Copiar_Decimal_Escolhido(vx::Field *Destino, const QVariantMap &linha, const char *nome);

// The pending-contracts picker for a receipt line of the supplier: the chosen row's columns,
// empty when nothing was chosen. A goods line names its product; a service line has none.
QVariantMap Escolher_Contrato_Recebimento(QWidget *Dono, int Terceiro, const QString &Razao_Social, bool Servico, int Produto,
                                          std::initializer_list<const char *> nomes);
