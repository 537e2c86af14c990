// The simplified e-CredAc (module SLF): "processar_ecredac_simplificado" builds a period's items
// from the exits of the merchandise book with the legal basis of each CFOP and the credit the
// period's parameters estimate; the users then correct only the items' credit figures and legal
// basis (row check). The rules are in docs/tax.md.

#include "server/commands/Periodo_Livros_Fiscais.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QDate>

#include <map>
#include <tuple>

namespace vx::server {

// Named apart: the server's files are built together, and their local names would clash.
namespace ecredac {
namespace {

// The exits of the period (the cancelled ones left out), with the third party's short name and
// the legal basis of their CFOP.
const char *const kSaidasDoPeriodo =
    "SELECT M.ID_Terceiro, COALESCE(M.Serie_Documento, M.NF_Serie, ''), COALESCE(M.Numero_Documento, M.NF_Numero), "
    "COALESCE(M.Data_de_Emissao, M.Data_de_Entrada_ou_Saida), COALESCE(M.ID_Entrada_Saida, 0), COALESCE(M.Aliquota_ICMS, 0), "
    "M.ICMS_Base, M.ICMS_Valor, M.ICMS_Isento, M.ICMS_Outros, M.Valor_Total_NF, T.Nome_Fantasia, M.CFOP_NF, M.NF_Numero, "
    "E.ICMS_Codigo_Enquadramento, E.ICMS_Anexo, E.ICMS_Artigo, E.ICMS_Inciso, E.ICMS_Alinea, E.ICMS_Paragrafo, E.ICMS_Item, "
    "E.ICMS_Letra "
    "FROM LF_Mercadoria M LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = M.ID_Terceiro "
    "LEFT JOIN LF_eCredAC_Enquadramento_CFOP E ON E.CFOP = M.CFOP_NF "
    "WHERE M.ID_Empresa = ? AND M.Tipo_de_Documento = 'S' AND M.ID_Status_Mercadoria <> ? "
    "AND M.Data_de_Entrada_ou_Saida >= ? AND M.Data_de_Entrada_ou_Saida < ? "
    "ORDER BY M.ID_LF_Mercadoria";
enum Coluna_Saida {
    kTerceiro, kSerie, kNumero, kEmissao, kOperacao, kAliquota, kBase, kIcms, kIsento, kOutros, kTotal, kNome, kCfop, kNfNumero,
    kCodigo, kAnexo, kArtigo, kInciso, kAlinea, kParagrafo, kItem, kLetra,
};

// What the finalised receipts entered in the period return of an invoice (their items' totals).
const char *const kDevolvidoNoPeriodo =
    "SELECT SUM(COALESCE(I.Valor_Total_Recebido, 0)) "
    "FROM CO_Recebimento R JOIN CO_Recebimento_Item I ON I.ID_Recebimento = R.ID_Recebimento "
    "WHERE R.ID_Empresa = ? AND R.ID_Status_Recebimento = 2 AND R.Data_Entrada_NF_Receb >= ? AND R.Data_Entrada_NF_Receb < ? "
    "AND I.ID_Serie_NF_Saida = ? AND I.ID_Nota_Fiscal_Saida = ?";

Value valor(const Decimal &d) { return Value(d.normalized().toString()); }

struct Item {
    Row linha;
    Decimal base, icms, isento, outros, total;
};

// "processar_ecredac_simplificado": the period's items are deleted and built again from the
// book in one transaction; a period without its parameter row is refused.
QString processarEcredacSimplificado(CommandContext &ctx)
{
    const Periodo_Livros_Fiscais periodoPedido(ctx);
    const qint64 empresa = periodoPedido.empresa, ano = periodoPedido.ano, mes = periodoPedido.mes;
    const QDate inicio = periodoPedido.inicio;
    const Value de = dateTimeValue(inicio.startOfDay()), ate = dateTimeValue(inicio.addMonths(1).startOfDay());

    ctx.transaction([&] {
        const OpenResult periodo = ctx.query(QStringLiteral("SELECT Perc_Medio_Credito_Imposto FROM LF_eCredAC_Simplificado "
                                                            "WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"),
                                             {Value(empresa), Value(ano), Value(mes)});
        if (periodo.rows.empty())
            ctx.refuse(QStringLiteral("e-CredAC de %1/%2 não cadastrado nesta empresa.").arg(mes, 2, 10, QLatin1Char('0')).arg(ano));
        const Decimal percentual = decimalOuZero(periodo.rows.front()[0]);
        ctx.deleteRows(QStringLiteral("VW_LF_eCredAC_Simplificado_Item"), {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes")},
                       {Value(empresa), Value(ano), Value(mes)});

        const OpenResult saidas = ctx.query(QString::fromLatin1(kSaidasDoPeriodo),
                                            {Value(empresa), Value(qint64(domain::Status_Mercadoria::Cancelada)), de, ate});
        // One item per series, number, operation and rate: book rows sharing them add up.
        std::map<std::tuple<QString, qint64, qint64, QString>, Item> itens;
        std::map<std::pair<QString, qint64>, Decimal> notas; // each invoice's total value
        for (const Row &r : saidas.rows) {
            const QString serie = r[kSerie].toString().trimmed();
            const qint64 numero = inteiroOuZero(r[kNumero]);
            const Decimal aliquota = decimalOuZero(r[kAliquota]);
            Item &i = itens[{serie, numero, inteiroOuZero(r[kOperacao]), aliquota.normalized().toString()}];
            if (i.linha.empty())
                i.linha = r;
            i.base += decimalOuZero(r[kBase]);
            i.icms += decimalOuZero(r[kIcms]);
            i.isento += decimalOuZero(r[kIsento]);
            i.outros += decimalOuZero(r[kOutros]);
            i.total += decimalOuZero(r[kTotal]);
            notas[{serie, numero}] += decimalOuZero(r[kTotal]);
        }
        // Wholly returned: the receipts give back at least the invoice's whole value.
        std::map<std::pair<QString, qint64>, bool> devolvidas;
        for (const auto &[nota, valorNota] : notas) {
            bool serieOk = false;
            const qint64 serie = nota.first.toLongLong(&serieOk);
            const Decimal devolvido = serieOk ? decimalOuZero(ctx.scalar(QString::fromLatin1(kDevolvidoNoPeriodo),
                                                                         {Value(empresa), de, ate, Value(serie), Value(nota.second)}))
                                              : Decimal();
            devolvidas[nota] = valorNota.sign() > 0 && devolvido >= valorNota;
        }

        const QStringList colunas{
            QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("ID_Terceiro"),
            QStringLiteral("Serie_Documento"), QStringLiteral("Numero_Documento"), QStringLiteral("Data_de_Emissao"),
            QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Aliquota_ICMS"), QStringLiteral("ICMS_Codigo_Enquadramento"),
            QStringLiteral("ICMS_Anexo"), QStringLiteral("ICMS_Artigo"), QStringLiteral("ICMS_Inciso"), QStringLiteral("ICMS_Alinea"),
            QStringLiteral("ICMS_Paragrafo"), QStringLiteral("ICMS_Item"), QStringLiteral("ICMS_Letra"),
            QStringLiteral("Credito_Estimado_ICMS"), QStringLiteral("Credito_Acumulado_Gerado_ICMS"), QStringLiteral("ICMS_Base"),
            QStringLiteral("ICMS_Valor"), QStringLiteral("ICMS_Isento"), QStringLiteral("ICMS_Outros"), QStringLiteral("Valor_Total_NF"),
            QStringLiteral("Cancelamento_Integral_no_Periodo"), QStringLiteral("Nome_Fantasia"), QStringLiteral("CFOP_NF"),
            QStringLiteral("NF_Numero")};
        for (const auto &[chave, i] : itens) {
            const Row &r = i.linha;
            const Decimal estimado = (i.total * percentual).divide(100, 4).round(2);
            Decimal acumulado = (estimado - i.icms).round(2);
            if (acumulado.sign() < 0)
                acumulado = Decimal();
            const bool devolvida = devolvidas[{std::get<0>(chave), std::get<1>(chave)}];
            ctx.insert(QStringLiteral("VW_LF_eCredAC_Simplificado_Item"), colunas,
                       {Value(empresa), Value(ano), Value(mes), r[kTerceiro], Value(std::get<0>(chave)), Value(std::get<1>(chave)),
                        r[kEmissao], Value(std::get<2>(chave)), valor(decimalOuZero(r[kAliquota])),
                        Value(r[kCodigo].isNull() ? qint64(0) : inteiroOuZero(r[kCodigo])), r[kAnexo], r[kArtigo], r[kInciso],
                        r[kAlinea], r[kParagrafo], r[kItem], r[kLetra], valor(estimado), valor(acumulado), valor(i.base), valor(i.icms),
                        valor(i.isento), valor(i.outros), valor(i.total), Value(devolvida ? QStringLiteral("S") : QStringLiteral("N")),
                        r[kNome], r[kCfop], r[kNfNumero]});
        }
    });
    return ctx.acknowledged();
}

// The items are the processing's: the users only correct their value, credits and legal basis.
void verificarItemEcredac(Database &, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return;
    if (d.action != DeltaAction::Update)
        throw DatabaseError(QStringLiteral("Os itens do e-CredAC são gerados somente pelo processamento."));
    if (!writesOnly(writtenColumns(d), {"Valor_Total_NF", "ICMS_Codigo_Enquadramento", "Credito_Estimado_ICMS",
                                        "Credito_Acumulado_Gerado_ICMS", "ICMS_Anexo", "ICMS_Artigo", "ICMS_Inciso", "ICMS_Alinea",
                                        "ICMS_Paragrafo", "ICMS_Item", "ICMS_Letra", "ICMS_Observacao"}))
        throw DatabaseError(QStringLiteral("Nos itens do e-CredAC só podem ser corrigidos o valor da nota, os créditos e o enquadramento legal."));
}

} // namespace
} // namespace ecredac

void registerCommands_Livros_Fiscais_eCredAC(ServerCore &core)
{
    using namespace ecredac;
    core.commands().add("SLF", "processar_ecredac_simplificado", processarEcredacSimplificado);
    core.addRowCheck(QStringLiteral("VW_LF_eCredAC_Simplificado_Item"), verificarItemEcredac);
}

} // namespace vx::server
