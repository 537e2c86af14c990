#pragma once
// What the windows that print chosen accounts share: the in-memory list of chosen accounts
// (ID_Conta_Contabil, Descricao_Conta_Contabil), filled from the chart's search, and the six
// "Grupo de Conta" boxes that stand for the list while any of them is ticked.

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QWidget;
namespace vx {
class ClientDataSet;
class FormBuilder;
} // namespace vx

// Declares and creates the list's fields ("Conta Contábil", "Descrição Conta Contábil").
void Criar_Contas_Selecionadas(vx::ClientDataSet &Contas);

// The chart's search in multiple mode; each code it returns (split at ",") is appended with its
// description in the current company's chart (empty when the code is not there).
void Acrescentar_Contas_da_Procura(QWidget *Dono, vx::ClientDataSet &Contas, bool Totalizadoras);

// The codes of the list, trimmed, in order.
QStringList Codigos_das_Contas(vx::ClientDataSet &Contas);

// Every value as a quoted literal, joined by ", ".
QString Lista_Quotada(const QStringList &Valores);

// The group box "Grupo de Conta" with cbAtivo … cbAuxiliares (groups 1 to 6, in that order).
// While any is ticked the button is disabled and the list emptied; with none it is enabled again.
QList<QCheckBox *> Montar_Grupos_de_Conta(vx::FormBuilder &form, QWidget *Dono, QPushButton *const &Selecionar, vx::ClientDataSet &Contas);

// The numbers of the ticked groups.
QStringList Grupos_Marcados(const QList<QCheckBox *> &Grupos);
