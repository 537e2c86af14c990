#pragma once
// The select of the open titles financial/accounting report, built from the choices alone: the
// titles of one side open at the end of the base date, with the movements after it taken back
// (later settlements added to the balances, later alterations of value undone), their species,
// accounts (left out or the only ones), third parties (a company's branches by its CNPJ root)
// and companies; the synthetic list sums it per third party. Every value enters as a number or a
// quoted literal.

#include "client/finance/Selecao_de_Titulos.h"

#include "platform/format/Decimal.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

struct Escolhas_Financeiro_Contabil {
    QDate Data_Base;
    QList<int> Especies; // in the order the boxes list them
    bool Todas_as_Filiais = false;
    int Empresa_Atual = 0;
    bool Nao_Listar_Somente_Juros_Multas = false;
    bool Contas_Nao_Impressas = true;      // the listed accounts are left out; otherwise the only ones
    QList<QPair<int, int>> Contas;         // company of the account, account
    QList<Terceiro_da_Lista> Terceiros;
    bool Filiais_dos_Terceiros = true;
};

// The species ids of the ticked boxes in the report's order: receivables 1, 2, 3, 8, 4;
// payables 5, 6, 4, 8.
QList<int> Especies_Financeiro_Contabil(bool Receber, const QList<bool> &Marcadas);

QString Sentenca_Financeiro_Contabil(const Escolhas_Financeiro_Contabil &Escolhas);
// The synthetic list: per third party the sums of value, balance, interest, fine and rebate,
// the largest balance first.
QString Sentenca_Financeiro_Contabil_Sintetico(const QString &Sentenca);

// A listed title as the analytic list orders it.
struct Titulo_Financeiro_Contabil {
    int ID_Empresa = 0;
    int ID_Terceiro = 0;
    vx::Decimal Titulo_Saldo;
    vx::Decimal Saldo_Total; // the balance of the company's titles of the third party
};
// Fills Saldo_Total: the sum of Titulo_Saldo per company and third party, wherever its rows lie.
void Totalizar_por_Empresa_e_Terceiro(QList<Titulo_Financeiro_Contabil> &Titulos);
