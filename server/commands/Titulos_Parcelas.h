#pragma once
// The instalments a finalisation turns into titles: as the due-date dialog writes them in the
// command's record ("vencimento_valor" children with "dd/mm/yyyy" and a value with the decimal
// comma, thousands dots allowed), and the open titles they become, numbered "01", "02"….

#include "server/core/CommandContext.h"

#include <QDate>

namespace vx::server {

struct Parcela_Titulo {
    QDate vencimento;
    Decimal valor;
};

// The record's instalments; a bad date or a value not above zero refuses with `recusa`.
inline std::vector<Parcela_Titulo> lerParcelasTitulos(CommandContext &ctx, const QString &registro, const QString &recusa)
{
    std::vector<Parcela_Titulo> parcelas;
    const QDomElement titulos = ctx.root().firstChildElement(registro);
    for (QDomElement e = titulos.firstChildElement(QStringLiteral("vencimento_valor")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("vencimento_valor"))) {
        const QDate data = QDate::fromString(e.firstChildElement(QStringLiteral("data_vencimento")).text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        QString texto = e.firstChildElement(QStringLiteral("valor")).text().trimmed();
        texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        const std::optional<Decimal> valor = Decimal::tryParse(texto);
        if (!data.isValid() || !valor || valor->sign() <= 0)
            ctx.refuse(recusa);
        parcelas.push_back({data, *valor});
    }
    return parcelas;
}

// Refuses with `recusa` unless the instalments add up to the document's total (to the cent).
inline void exigirSomaParcelas(CommandContext &ctx, const std::vector<Parcela_Titulo> &parcelas, const Decimal &total, const QString &recusa)
{
    Decimal soma;
    for (const Parcela_Titulo &p : parcelas)
        soma += p.valor;
    if (soma.round(2) != total.round(2))
        ctx.refuse(recusa);
}

// What every title of a document shares.
struct Titulo_Documento {
    Value empresa, terceiro, cobranca, especie, documento;
    QString numero; // FI_Numero_Titulo
    Value emissao;
};

// One open title per instalment, its balance its value.
inline void inserirTitulosParcelas(CommandContext &ctx, const Titulo_Documento &t, const std::vector<Parcela_Titulo> &parcelas)
{
    constexpr qint64 kTitulo_Aberto = 1;
    int parcela = 0;
    for (const Parcela_Titulo &p : parcelas)
        ctx.insert(QStringLiteral("FI_Titulo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Terceiro_Cobranca"),
                    QStringLiteral("ID_Especie_Titulo"), QStringLiteral("ID_Status_Titulo"), QStringLiteral("Numero_Documento"),
                    QStringLiteral("FI_Numero_Titulo"), QStringLiteral("FI_Parcela_Titulo"), QStringLiteral("Data_Emissao"),
                    QStringLiteral("Data_Vencimento"), QStringLiteral("Titulo_Valor"), QStringLiteral("Titulo_Saldo")},
                   {t.empresa, t.terceiro, t.cobranca, t.especie, Value(kTitulo_Aberto), t.documento, Value(t.numero),
                    Value(QStringLiteral("%1").arg(++parcela, 2, 10, QLatin1Char('0'))), t.emissao,
                    Value(p.vencimento.toString(QStringLiteral("yyyy-MM-dd"))), Value(p.valor.toString(2)), Value(p.valor.toString(2))});
}

} // namespace vx::server
