#pragma once
// What the commission statement and the commission summary share: the invoices a commission
// counts, the period of a listing, the additional ICMS of an item and the commission values of
// a statement row, with the rest-day factor read once per company and commission month.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>

#include <map>
#include <tuple>

namespace vx {
class ClientDataSet;
}

namespace Comissoes_Representante {

// Invoices with a payment condition in status 2 or 3, of alias a: " and a.ID_Condicao_..."
QString Condicao_Notas_Comissionadas(const QString &a);
// " and Coluna >= 'yyyymmdd'" and " and Coluna <= 'yyyymmdd 23:59:59'", each only for a valid
// date: the whole final day, a missing bound unbounded.
QString Condicao_Periodo(const QString &Coluna, const QDate &Inicial, const QDate &Final);
// The item's FCP, destination-state and origin-state ICMS shares of alias i, each 0 when null.
QString ICMS_Adicional_Item(const QString &i);

// The month whose rest-day factor pays a commission of that issue date: from the 26th on, the
// next one (the commission month runs from the 26th to the 25th).
void Mes_Comissao(const QDate &Emissao, int &Mes, int &Ano);

// The buyer's and the sales commission of the current row of a statement dataset, two decimals
// half-up. The factor of each company and month is asked of the server once per calculator.
class TCalculo_Comissoes {
public:
    void Calcular(vx::ClientDataSet &ds);
    void Limpar() { fatores_.clear(); }
    // The factor of company and month, read once.
    vx::Decimal Fator_DSR(int Empresa, int Mes, int Ano);

private:
    std::map<std::tuple<int, int, int>, vx::Decimal> fatores_;
};

} // namespace Comissoes_Representante
