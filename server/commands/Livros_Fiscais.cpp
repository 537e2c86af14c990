// The tax-book module (SLF): the integration run that rebuilds the merchandise book of a
// period from the company's receipts and invoices, and the guards of the book's apply (the
// period's accounting years, the extended mode of behaviour 100). The rules are in docs/tax.md.

#include "server/access/Rights.h"
#include "server/commands/Contabilidade_Periodos.h"
#include "server/commands/Nota_Fiscal.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QHash>

#include <map>
#include <tuple>

namespace vx::server {

namespace {

const QString AnoIndisponivel = QStringLiteral("Ano da Contabilidade não disponível");

// The amounts of one book row, summed over the items of its document, operation and rate.
constexpr int kValores = 17;
const char *const kColunasValores[kValores] = {
    "Valor_Total_NF", "ICMS_Base",  "ICMS_Valor",  "ICMS_Isento",  "ICMS_Outros", "IPI_Base",
    "IPI_Valor",      "IPI_Isento", "IPI_Outros",  "PIS_Base",     "PIS_Valor",   "PIS_Isento",
    "PIS_Outros",     "COFINS_Base", "COFINS_Valor", "COFINS_Isento", "COFINS_Outros",
};

struct Linha_Livro {
    NamedValues documento; // the columns every row of the document shares
    Value operacao, aliquota;
    QString cfop;
    Decimal valores[kValores];
};

// One item as the selects below read it: the document's columns first (kDocumento of them),
// then the operation, its CFOP identifier, the ICMS rate and the item's amounts in the order
// of kColunasValores, the accounting value as its parts (merchandise, IPI, freight,
// insurance, other expenses).
constexpr int kDocumento = 12;
const char *const kColunasDocumento[kDocumento] = {
    "ID_Terceiro",      "Serie_Documento", "Numero_Documento",         "NF_Serie",
    "NF_Numero",        "ID_Especie",      "Data_de_Emissao",          "Data_de_Entrada_ou_Saida",
    "Data_Entrada_Saida_Original", "ID_Pais_LF", "Codigo_Estado_LF", "ID_Status_Mercadoria",
};

// The entries: the company's finalised receipts, by their entry date (the issue date when none).
const char *const kEntradasRecebimento =
    "SELECT R.ID_Terceiro, NULL, R.ID_Recebimento, R.Serie_Nota_Fiscal_Receb, R.Nota_Fiscal_Receb, R.ID_Especie, "
    "R.Data_Emissao_NF_Receb, COALESCE(R.Data_Entrada_NF_Receb, R.Data_Emissao_NF_Receb), R.Data_Entrada_NF_Receb_Original, "
    "T.ID_Pais, T.Codigo_Estado, 1, "
    "I.ID_Entrada_Saida, E.Identificador_CFOP, I.ICMS_Aliquota_Receb_Item, "
    "I.Valor_Mercadoria_Receb_Item, I.IPI_Valor_Total_Receb_Item, I.Valor_Frete_Receb_Item, I.Valor_Seguro_Receb_Item, "
    "I.Outras_Despesas_Acessorias, "
    "I.ICMS_Base_Receb_Item, I.ICMS_Valor_Receb_Item, I.ICMS_Isentos_Receb_Item, I.ICMS_Outros_Receb_Item, "
    "I.IPI_Base_Receb_Item, I.IPI_Valor_Total_Receb_Item, I.IPI_Isentos_Receb_Item, I.IPI_Outros_Receb_Item, "
    "I.PIS_Base_Receb_Item, I.PIS_Valor_Receb_Item, NULL, NULL, I.COFINS_Base_Receb_Item, I.COFINS_Valor_Receb_Item, NULL, NULL "
    "FROM CO_Recebimento R "
    "JOIN CO_Recebimento_Item I ON I.ID_Recebimento = R.ID_Recebimento "
    "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = R.ID_Terceiro "
    "LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = R.ID_Empresa AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
    "WHERE R.ID_Empresa = ? AND R.ID_Status_Recebimento = 2 "
    "AND COALESCE(R.Data_Entrada_NF_Receb, R.Data_Emissao_NF_Receb) >= ? AND COALESCE(R.Data_Entrada_NF_Receb, R.Data_Emissao_NF_Receb) < ? "
    "ORDER BY R.ID_Recebimento, I.ID_Recebimento_Item";

// The company's own invoices of one kind (entry invoices, or the exits), issued (2, 3) or
// cancelled or denied (5, 8: booked cancelled), by their exit date (the issue date when none).
// The first "?" is the kind's flag ('S' entry invoices); the series key goes in as its text.
const char *const kNotasFiscais =
    "SELECT N.ID_Terceiro, N.ID_Serie, N.ID_Nota_Fiscal, S.Identificador_Serie, N.ID_Nota_Fiscal, N.ID_Especie, "
    "N.Data_Emissao_NF_Fat, COALESCE(N.Data_Saida_NF_Fat, N.Data_Emissao_NF_Fat), NULL, "
    "T.ID_Pais, T.Codigo_Estado, CASE WHEN N.ID_Status_Faturamento IN (5, 8) THEN 3 ELSE 1 END, "
    "I.ID_Entrada_Saida, E.Identificador_CFOP, I.ICMS_Aliquota_Item_Fat, "
    "I.Valor_Item_Fat, I.IPI_Valor_Item_Fat, I.Valor_Frete_Item_Fat, I.Valor_Seguro_Item_Fat, I.Outras_Desp_Acess_Item_Fat, "
    "I.ICMS_Base_Item_Fat, I.ICMS_Valor_Item_Fat, I.ICMS_Isentos_Item_Fat, I.ICMS_Outros_Item_Fat, "
    "I.IPI_Base_Item_Fat, I.IPI_Valor_Item_Fat, I.IPI_Isentos_Item_Fat, I.IPI_Outros_Item_Fat, "
    "I.PIS_Base_Item_Fat, I.PIS_Valor_Item_Fat, NULL, NULL, I.COFINS_Base_Item_Fat, I.COFINS_Valor_Item_Fat, NULL, NULL "
    "FROM FA_Nota_Fiscal N "
    "JOIN FA_Nota_Fiscal_Item I ON I.ID_Serie = N.ID_Serie AND I.ID_Nota_Fiscal = N.ID_Nota_Fiscal "
    "LEFT JOIN PG_Serie S ON S.ID_Serie = N.ID_Serie "
    "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = N.ID_Terceiro "
    "LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = N.ID_Empresa AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
    "WHERE N.ID_Empresa = ? AND CASE WHEN N.Nota_Fiscal_de_Entrada = 'S' THEN 'S' ELSE 'N' END = ? "
    "AND N.ID_Status_Faturamento IN (2, 3, 5, 8) "
    "AND COALESCE(N.Data_Saida_NF_Fat, N.Data_Emissao_NF_Fat) >= ? AND COALESCE(N.Data_Saida_NF_Fat, N.Data_Emissao_NF_Fat) < ? "
    "ORDER BY N.ID_Serie, N.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item";

// Adds the items of a select to the book rows, one per document, operation and ICMS rate. An
// item whose operation has no CFOP identifier (none, or "000") books nothing.
void somarItens(CommandContext &ctx, qint64 empresa, const QString &tipo, const OpenResult &itens,
                std::map<std::tuple<QString, qint64, qint64, QString>, Linha_Livro> &linhas, std::vector<const Linha_Livro *> &ordem)
{
    QHash<qint64, Digitos_CFOP> digitos;
    for (const Row &item : itens.rows) {
        const QString identificador = item[kDocumento + 1].toString().trimmed().right(3);
        if (identificador.isEmpty() || identificador == QLatin1String("000"))
            continue;
        const qint64 terceiro = inteiroOuZero(item[0]);
        if (!digitos.contains(terceiro))
            digitos.insert(terceiro, digitosCfop(ctx, empresa, terceiro));
        const Decimal aliquota = decimalOuZero(item[kDocumento + 2]);
        const auto chave = std::make_tuple(item[1].toString(), inteiroOuZero(item[2]), inteiroOuZero(item[kDocumento]), aliquota.normalized().toString());
        auto [onde, nova] = linhas.try_emplace(chave);
        Linha_Livro &linha = onde->second;
        if (nova) {
            for (int c = 0; c < kDocumento; ++c)
                linha.documento.push_back({QString::fromLatin1(kColunasDocumento[c]), item[size_t(c)]});
            linha.operacao = item[kDocumento];
            linha.aliquota = Value(aliquota.normalized().toString());
            linha.cfop = QString::number(digitos.value(terceiro).de(tipo)) + QLatin1Char('.') + identificador;
            ordem.push_back(&linha);
        }
        // The accounting value: merchandise, IPI, freight, insurance and other expenses.
        const int partes = kDocumento + 3;
        for (int p = 0; p < 5; ++p)
            linha.valores[0] += decimalOuZero(item[size_t(partes + p)]);
        for (int v = 1; v < kValores; ++v)
            linha.valores[v] += decimalOuZero(item[size_t(partes + 5 + v - 1)]);
    }
}

// "processar_integracao_fiscal": the book rows of the company's entries ("E") or exits ("S")
// in the period are deleted and made again from the documents, in one transaction.
QString processarIntegracaoFiscal(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const QString tipo = ctx.text(QStringLiteral("tipo_de_documento")).trimmed().toUpper();
    if (tipo != QLatin1String("E") && tipo != QLatin1String("S"))
        ctx.refuseValue(QStringLiteral("tipo_de_documento"));
    const std::optional<QDateTime> inicial = ctx.optionalDate(QStringLiteral("data_para_integracao_inicial"));
    if (!inicial)
        ctx.refuseValue(QStringLiteral("data_para_integracao_inicial"));
    const std::optional<QDateTime> final_ = ctx.optionalDate(QStringLiteral("data_para_integracao_final"));
    if (!final_)
        ctx.refuseValue(QStringLiteral("data_para_integracao_final"));
    const QDateTime inicio(inicial->date(), QTime(0, 0));
    const QDateTime fim(final_->date(), QTime(0, 0));
    if (fim < inicio)
        ctx.refuse(QStringLiteral("A Data Final da Integração é anterior à Data Inicial."));
    for (int ano = inicio.date().year(); ano <= fim.date().year(); ++ano)
        if (!contabilidade_periodos::anoDisponivel(ctx.db(), ano))
            ctx.refuse(AnoIndisponivel);

    ctx.transaction([&] {
        // The period ends before the day after its last: a time of that last evening is inside.
        const Value de = dateTimeValue(inicio), ate = dateTimeValue(fim.addDays(1));
        ctx.execute(QStringLiteral("DELETE FROM LF_Mercadoria WHERE ID_Empresa = ? AND Tipo_de_Documento = ? "
                                   "AND Data_de_Entrada_ou_Saida >= ? AND Data_de_Entrada_ou_Saida < ?"),
                    {Value(empresa), Value(tipo), de, ate});
        std::map<std::tuple<QString, qint64, qint64, QString>, Linha_Livro> linhas;
        std::vector<const Linha_Livro *> ordem;
        if (tipo == QLatin1String("E"))
            somarItens(ctx, empresa, tipo, ctx.query(QString::fromLatin1(kEntradasRecebimento), {Value(empresa), de, ate}), linhas, ordem);
        somarItens(ctx, empresa, tipo, ctx.query(QString::fromLatin1(kNotasFiscais), {Value(empresa), Value(tipo == QLatin1String("E") ? "S" : "N"), de, ate}),
                   linhas, ordem);
        for (const Linha_Livro *linha : ordem) {
            QStringList colunas{QStringLiteral("ID_Empresa"), QStringLiteral("Tipo_de_Documento"), QStringLiteral("CFOP_NF"),
                                QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Aliquota_ICMS")};
            std::vector<Value> valores{Value(empresa), Value(tipo), Value(linha->cfop), linha->operacao, linha->aliquota};
            for (const auto &[coluna, valor] : linha->documento) {
                colunas << coluna;
                // The series key of an invoice is kept as its text.
                valores.push_back(coluna == QLatin1String("Serie_Documento") && !valor.isNull() ? Value(QString::number(valor.toInt())) : valor);
            }
            for (int v = 0; v < kValores; ++v) {
                colunas << QString::fromLatin1(kColunasValores[v]);
                valores.push_back(Value(linha->valores[v].normalized().toString()));
            }
            ctx.insert(QStringLiteral("LF_Mercadoria"), colunas, std::move(valores));
        }
    });
    return {};
}

// The apply of the book: the years of both dates must be available in the accounting, and
// the extended mode's columns and statuses 2 (inactive) and 4 (duplicated) are written only
// with behaviour 100. The server's own calls are not checked.
void verificarLivroMercadoria(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade || d.action == DeltaAction::Delete)
        return;
    for (const char *coluna : {"Data_de_Emissao", "Data_de_Entrada_ou_Saida"}) {
        // An update's unchanged date is the row's as read.
        const Value *v = columnValue(d.values, coluna);
        if (!v)
            v = columnValue(d.original, coluna);
        if (!v || v->isNull() || v->toString().trimmed().isEmpty())
            continue;
        const QDate dia = QDate::fromString(v->toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
        if (!dia.isValid() || !contabilidade_periodos::anoDisponivel(db, dia.year()))
            throw DatabaseError(AnoIndisponivel);
    }
    if (sessionHoldsBehaviour(db, domain::Comportamento::Livros_Fiscais_Modo_Estendido))
        return;
    const QStringList gravadas = writtenColumns(d);
    // The mode's columns are the book's restricted ones: who may not read them may not write them.
    for (const RestrictedColumnRule &rule : restrictedColumns())
        if (rule.table.compare(QLatin1String("LF_Mercadoria"), Qt::CaseInsensitive) == 0 && gravadas.contains(rule.column, Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("A coluna %1 só é gravada no modo estendido dos Livros Fiscais.").arg(rule.column));
    if (const Value *status = columnValue(d.values, "ID_Status_Mercadoria");
        status && gravadas.contains(QStringLiteral("ID_Status_Mercadoria"), Qt::CaseInsensitive)) {
        const qint64 s = inteiroOuZero(*status);
        if (s == domain::Status_Mercadoria::Inativa || s == domain::Status_Mercadoria::Duplicada)
            throw DatabaseError(QStringLiteral("O Status %1 só é gravado no modo estendido dos Livros Fiscais.").arg(s));
    }
}

} // namespace

void registerCommands_Livros_Fiscais(ServerCore &core)
{
    core.commands().add("SLF", "processar_integracao_fiscal", processarIntegracaoFiscal);
    core.addRowCheck(QStringLiteral("LF_Mercadoria"), verificarLivroMercadoria);
}

} // namespace vx::server
