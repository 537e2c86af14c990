/*
 * Builds the SQL fragments that select commissioned invoices and computes the commission values of
 * a statement row. Calcular reads the dataset's current row, gets the commission month from
 * Mes_Comissao and the rest-day factor from Fator_DSR, and writes both commissions back to that
 * row. The two condition fragments start with " and ", so the caller's select needs a Where clause
 * before them.
 */
#include "client/management/Comissoes_Representante.h"

#include "client/shell/Regras_Negocio.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"

namespace Comissoes_Representante {

QString Condicao_Notas_Comissionadas(const QString &a)
{
    return QStringLiteral(" and %1.ID_Condicao_Pagamento Is Not Null and %1.ID_Status_Faturamento In (2, 3)").arg(a);
}

QString Condicao_Periodo(const QString &Coluna, const QDate &Inicial, const QDate &Final)
{
    QString sql;
    if (Inicial.isValid())
        sql += QStringLiteral(" and %1 >= %2").arg(Coluna, vx::sqlDate(Inicial));
    if (Final.isValid())
        sql += QStringLiteral(" and %1 <= %2").arg(Coluna, vx::sqlPeriodEnd(Final));
    return sql;
}

QString ICMS_Adicional_Item(const QString &i)
{
    return QStringLiteral("IsNull(%1.ICMS_Interest_Valor_FCP, 0) + IsNull(%1.ICMS_Interest_Valor_UF_Destino, 0)"
                          " + IsNull(%1.ICMS_Interest_Valor_UF_Origem, 0)")
        .arg(i);
}

void Mes_Comissao(const QDate &Emissao, int &Mes, int &Ano)
{
    Mes = Emissao.month();
    Ano = Emissao.year();
    // The month advances only from day 26, as && skips the increment before that: 26/12/2023
    // reaches 13 and becomes month 1 of 2024, while 25/12/2023 stays month 12 of 2023.
    if (Emissao.day() >= 26 && ++Mes > 12) {
        Mes = 1;
        ++Ano;
    }
}

vx::Decimal TCalculo_Comissoes::Fator_DSR(int Empresa, int Mes, int Ano)
{
    const auto chave = std::make_tuple(Empresa, Mes, Ano);
    const auto achado = fatores_.find(chave);
    if (achado != fatores_.end())
        return achado->second;
    // Reached only on a miss; the stored factor is then reused until Limpar empties the map.
    const vx::Decimal fator = Calcular_Fator_DSR(Mes, Ano, Empresa);
    fatores_.emplace(chave, fator);
    return fator;
}

void TCalculo_Comissoes::Calcular(vx::ClientDataSet &ds)
{
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    const vx::Decimal cem(100);
    const vx::Decimal liquido = campo("Valor_Liquido")->asDecimal();
    campo("Valor_Comissao_Comprador")->setAsDecimal((campo("Percentual_Comissao_Comprador")->asDecimal() * liquido).divide(cem, 2));

    vx::Decimal taxa = campo("Percentual_Comissao_Venda")->asDecimal();
    const QDate emissao = campo("Data_Emissao_NF_Fat")->asDate();
    // Without a valid issue date there is no commission month, so the rate stays as it is.
    if (campo("Comissao_com_DSR")->asString().trimmed() == QLatin1String("S") && emissao.isValid()) {
        int mes = 0;
        int ano = 0;
        Mes_Comissao(emissao, mes, ano);
        // The rate stays a percentage: 2 with a factor of 0.2 becomes 2.4. Dividing by 100 last
        // means the value is rounded once.
        taxa = taxa * (vx::Decimal(1) + Fator_DSR(int(campo("ID_Empresa")->asInteger()), mes, ano));
    }
    const vx::Decimal base = campo("Comissao_Sobre_Valor_Liquido")->asString().trimmed() == QLatin1String("S")
                                 ? liquido
                                 : campo("Valor_Bruto")->asDecimal();
    campo("Valor_Comissao_Venda")->setAsDecimal((taxa * base).divide(cem, 2));
}

} // namespace Comissoes_Representante
