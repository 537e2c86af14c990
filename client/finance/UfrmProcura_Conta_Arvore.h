#pragma once
// The financial account tree: the accounts the server lists for the caller's select (or, without
// one, the candidate contra accounts of ID_Conta_Atual) under their groups; a double click on an
// account picks it, one on a group keeps the window open. ID_Conta is 0 when nothing was picked.
// Opened through the registry, Sentenca_SQL and ID_Conta_Atual come in and ID_Conta goes back as
// properties. (The chart-of-accounts search of the accounting area is another window.)

#include "platform/widgets/TreePicker.h"

#include <QString>
#include <QStringList>

#include <optional>

class TfrmProcura_Conta_Arvore : public vx::TreePicker {
public:
    explicit TfrmProcura_Conta_Arvore(QWidget *owner = nullptr);

    int ID_Conta_Atual = 0;
    QString Sentenca_SQL;
    int ID_Conta = 0;
    // One entry per node in tree order: "0" for a group, the account's id for an account.
    QStringList Indice_de_Contas;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
    void showEvent(QShowEvent *event) override;
};

// The account picked in the tree, with what its callers show of it.
struct TConta_da_Arvore {
    int ID_Empresa = 0;
    int ID_Conta = 0;
    int ID_Conta_Grupo = 0;
    QString Descr_Conta;
    QString Descr_Conta_Grupo;
    QString Nome_Fantasia_Empresa;
};

// Opens the tree modally over Dono on the accounts of Sentenca_SQL (or, without one, the contra
// accounts of ID_Conta_Atual); the account picked, nullopt when it was closed without a choice.
std::optional<int> Escolher_Conta_na_Arvore(QWidget *Dono, const QString &Sentenca_SQL, int ID_Conta_Atual = 0);

// As above, with the account read back from ID_Empresa's accounts (descriptions trimmed);
// nullopt also when it is not found there.
std::optional<TConta_da_Arvore> Escolher_Conta_da_Arvore(QWidget *Dono, const QString &Sentenca_SQL, int ID_Empresa);
