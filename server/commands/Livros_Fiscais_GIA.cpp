// The GIA-SP declaration (module SLF): "processar_gia_eletronica" rebuilds a period's amounts
// per CFOP, per CFOP and state and the Free-Zone invoices from the merchandise book, and
// "atualizar_data_e_hora_geracao_arquivo" stamps the register row when its file was written.
// The register's apply never writes that stamp. The rules are in docs/tax.md.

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

namespace {

// Two placeholders filled in order: the month, padded to two digits, then the year, so March 2024
// reads "GIA de 03/2024".
const QString GiaNaoCadastrada = QStringLiteral("GIA de %1/%2 não cadastrada nesta empresa.");

// The book's rows of the period as the processing reads them (the cancelled ones left out).
const char *const kLivroDoPeriodo =
    "SELECT M.CFOP_NF, M.Tipo_de_Documento, M.ID_Status_Mercadoria, M.Valor_Total_NF, M.ICMS_Base, M.ICMS_Valor, "
    "M.Alternativo_ICMS_Valor, M.ICMS_Isento, M.ICMS_Outros, M.IPI_Valor, COALESCE(M.ID_Pais_LF, T.ID_Pais), "
    "COALESCE(M.Codigo_Estado_LF, T.Codigo_Estado), T.Inscricao_Estadual, T.Nr_Inscricao_SUFRAMA, T.CNPJ_CPF, T.ID_Municipio, "
    "M.NF_Numero, COALESCE(M.Data_de_Emissao, M.Data_de_Entrada_ou_Saida) "
    "FROM LF_Mercadoria M LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = M.ID_Terceiro "
    "WHERE M.ID_Empresa = ? AND M.ID_Status_Mercadoria <> ? "
    "AND M.Data_de_Entrada_ou_Saida >= ? AND M.Data_de_Entrada_ou_Saida < ? "
    "ORDER BY M.CFOP_NF, M.ID_LF_Mercadoria";
// Positions in a row of kLivroDoPeriodo, counted from zero in the order of its SELECT list. The
// two must change together: a column added to one alone shifts each later index, and the wrong
// amounts are summed without an error.
enum Coluna_Livro {
    kCfop, kTipo, kStatus, kValorTotal, kIcmsBase, kIcmsValor, kAlternativoIcms, kIcmsIsento, kIcmsOutros, kIpiValor,
    kPais, kEstado, kInscricao, kSuframa, kCnpj, kMunicipio, kNumero, kEmissao,
};

// The sums of one CFOP, which become one LF_GIA_Detalhe_CFOP row. IPI is kept apart from the ICMS
// amounts and is written as Outros_Impostos.
struct Totais_CFOP {
    Decimal contabil, base, imposto, isentos, outros, ipi;
};
// The sums of one CFOP in one state. Only the accounting value and the base are split by whether
// the third party is a taxpayer; the tax and the other amounts are one figure for both.
struct Totais_Estado {
    Decimal contabilContribuinte, baseContribuinte, contabilNaoContribuinte, baseNaoContribuinte, imposto, outros;
};

// Letters are kept as well as digits, whatever the local's name says; only separators and other
// signs drop out. "12.345.678/0001-95" gives "12345678000195".
QString semPontuacao(const QString &texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            digitos += c;
    return digitos;
}

// The tax a book row adds: its ICMS; in the book's extended form (behaviour 100) the
// alternative value when there is one, and nothing for an inactive row.
Decimal impostoDaLinha(const Row &r, bool estendido)
{
    // The order of the two tests matters: a positive alternative value counts even on an inactive
    // row. With an ICMS of 180 and an alternative of 150 the row adds 150; with no alternative it
    // adds 0 when inactive and 180 otherwise. Outside the extended form it adds 180 in all these
    // cases.
    if (estendido) {
        const Decimal alternativo = decimalOuZero(r[kAlternativoIcms]);
        if (alternativo.sign() > 0)
            return alternativo;
        if (inteiroOuZero(r[kStatus]) == domain::Status_Mercadoria::Inativa)
            return Decimal();
    }
    return decimalOuZero(r[kIcmsValor]);
}

// Amounts go to the database as normalised decimal text, so they never pass through a binary
// floating-point number.
Value valor(const Decimal &d) { return Value(d.normalized().toString()); }

// The register row of the period, refused when the company has none.
void exigirGia(CommandContext &ctx, qint64 empresa, qint64 ano, qint64 mes)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM LF_GIA WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"),
                    {Value(empresa), Value(ano), Value(mes)}))
        ctx.refuse(GiaNaoCadastrada.arg(mes, 2, 10, QLatin1Char('0')).arg(ano));
}

// "processar_gia_eletronica": the period's CFOP, state and Free-Zone rows are deleted and made
// again from the book, in one transaction; the occurrences stay. The behaviour flag the client
// sends grants nothing: the session's own behaviour 100 decides.
QString processarGiaEletronica(CommandContext &ctx)
{
    const Periodo_Livros_Fiscais periodoPedido(ctx);
    const qint64 empresa = periodoPedido.empresa, ano = periodoPedido.ano, mes = periodoPedido.mes;
    const QDate inicio = periodoPedido.inicio;
    const bool estendido = ctx.holds(domain::Comportamento::Livros_Fiscais_Modo_Estendido);

    ctx.transaction([&] {
        // Checked before the delete, so a period without its register row is refused with nothing
        // removed.
        exigirGia(ctx, empresa, ano, mes);
        const QStringList periodo{QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes")};
        const std::vector<Value> chave{Value(empresa), Value(ano), Value(mes)};
        // The state and Free-Zone rows go with their CFOP rows.
        ctx.deleteRows(QStringLiteral("LF_GIA_Detalhe_CFOP"), periodo, chave);

        // The upper bound is exclusive: for March 2024 the rows run from 1 March up to, but not
        // including, 1 April, so a time on the last evening still counts. A row with a null status
        // is left out with the cancelled ones, because SQL's "<>" is not true for null.
        const OpenResult livro = ctx.query(QString::fromLatin1(kLivroDoPeriodo),
                                           {Value(empresa), Value(qint64(domain::Status_Mercadoria::Cancelada)),
                                            dateTimeValue(inicio.startOfDay()), dateTimeValue(inicio.addMonths(1).startOfDay())});
        // The whole book is summed before anything is inserted, so each key yields a single row
        // however many book rows share it.
        std::map<QString, Totais_CFOP> cfops;
        std::map<std::tuple<QString, qint64, qint64>, Totais_Estado> estados;
        struct Nota {
            Decimal valor;
            Value municipio;
        };
        // Keyed by CFOP, country, state, recipient's CNPJ, invoice number and issue date. An
        // invoice booked in two rows of 100 and 50 under one CFOP becomes one row of 150; under
        // two CFOPs it stays two rows.
        std::map<std::tuple<QString, qint64, qint64, QString, qint64, QString>, Nota> zonaFranca;
        for (const Row &r : livro.rows) {
            // Five characters hold a code with its dot, such as "6.102"; anything after them is
            // cut. A row without a code enters no total at all.
            const QString cfop = r[kCfop].toString().trimmed().left(5);
            if (cfop.isEmpty())
                continue;
            const Decimal contabil = decimalOuZero(r[kValorTotal]), base = decimalOuZero(r[kIcmsBase]);
            // Worked out once and added to both the CFOP and the state totals, so the two levels
            // treat an alternative value or an inactive row alike.
            const Decimal imposto = impostoDaLinha(r, estendido);
            Totais_CFOP &t = cfops[cfop];
            t.contabil += contabil;
            t.base += base;
            t.imposto += imposto;
            t.isentos += decimalOuZero(r[kIcmsIsento]);
            t.outros += decimalOuZero(r[kIcmsOutros]);
            t.ipi += decimalOuZero(r[kIpiValor]);

            // Interstate operations, per state of the third party.
            if (!cfop.startsWith(QLatin1Char('2')) && !cfop.startsWith(QLatin1Char('6')))
                continue;
            // Such a row is already in its CFOP's totals, so the state rows of a CFOP can add up
            // to less than the CFOP row.
            if (r[kPais].isNull() || r[kEstado].isNull())
                continue;
            const qint64 pais = inteiroOuZero(r[kPais]), estado = inteiroOuZero(r[kEstado]);
            Totais_Estado &e = estados[{cfop, pais, estado}];
            const QString inscricao = r[kInscricao].toString().trimmed();
            // Only a registration that is neither blank nor "ISENTO", in any case of letters,
            // makes the third party a taxpayer here.
            if (!inscricao.isEmpty() && inscricao.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) != 0) {
                e.contabilContribuinte += contabil;
                e.baseContribuinte += base;
            } else {
                e.contabilNaoContribuinte += contabil;
                e.baseNaoContribuinte += base;
            }
            e.imposto += imposto;
            e.outros += decimalOuZero(r[kIcmsOutros]);

            // Exits to a recipient with a SUFRAMA registration: one Free-Zone row per invoice.
            const QString cnpj = semPontuacao(r[kCnpj].toString()).left(14);
            // The state totals above already hold the row; this test only decides whether it also
            // gets a Free-Zone row.
            if (r[kTipo].toString().trimmed() != QLatin1String("S") || r[kSuframa].toString().trimmed().isEmpty() || cnpj.isEmpty())
                continue;
            // Cut to the date part, so that a time of day cannot split one invoice into two keys.
            const QString emissao = r[kEmissao].toString().trimmed().left(10);
            Nota &n = zonaFranca[{cfop, pais, estado, cnpj, inteiroOuZero(r[kNumero]), emissao}];
            n.valor += contabil;
            // Not part of the key: when several book rows share an invoice, the last one read sets
            // the municipality.
            n.municipio = r[kMunicipio];
        }

        // The CFOP rows go in first because the state and Free-Zone rows belong to them. Every key
        // of the other two maps has its CFOP here, since a book row reaches this map before them.
        // The three ST amounts are written as zero.
        for (const auto &[cfop, t] : cfops)
            ctx.insert(QStringLiteral("LF_GIA_Detalhe_CFOP"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("CFOP"),
                        QStringLiteral("Valor_Contabil"), QStringLiteral("Base_de_Calculo"), QStringLiteral("Valor_do_Imposto"),
                        QStringLiteral("Valor_de_Isentos"), QStringLiteral("Valor_de_Outros"), QStringLiteral("Imposto_Retido_ST"),
                        QStringLiteral("Imposto_RetSubstituto_ST"), QStringLiteral("Imposto_RetSubstituido"), QStringLiteral("Outros_Impostos")},
                       {Value(empresa), Value(ano), Value(mes), Value(cfop), valor(t.contabil), valor(t.base), valor(t.imposto),
                        valor(t.isentos), valor(t.outros), valor(Decimal()), valor(Decimal()), valor(Decimal()), valor(t.ipi)});
        // The book gives nothing for the ST columns or the exemption flag, so they start at zero
        // on every run.
        for (const auto &[k, e] : estados)
            ctx.insert(QStringLiteral("LF_GIA_Detalhe_Interestadual"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("CFOP"),
                        QStringLiteral("ID_Pais"), QStringLiteral("Codigo_Estado"), QStringLiteral("Valor_Contabil_Contribuinte"),
                        QStringLiteral("Base_Calculo_Contribuinte"), QStringLiteral("Valor_Contabil_Nao_Contribuinte"),
                        QStringLiteral("Base_Calculo_Nao_Contribuinte"), QStringLiteral("Imposto_Creditado_ou_Debitado"),
                        QStringLiteral("Outros_Valores"), QStringLiteral("ICMS_Cobrado_ST"), QStringLiteral("Petroleo_Energia"),
                        QStringLiteral("Outros_Produtos_ST"), QStringLiteral("Beneficiada_Isencao_ICMS")},
                       {Value(empresa), Value(ano), Value(mes), Value(std::get<0>(k)), Value(std::get<1>(k)), Value(std::get<2>(k)),
                        valor(e.contabilContribuinte), valor(e.baseContribuinte), valor(e.contabilNaoContribuinte),
                        valor(e.baseNaoContribuinte), valor(e.imposto), valor(e.outros), valor(Decimal()), valor(Decimal()),
                        valor(Decimal()), Value(qint64(0))});
        // The issue date is written as the ten-character text held in the key.
        for (const auto &[k, n] : zonaFranca)
            ctx.insert(QStringLiteral("LF_GIA_Detalhe_Zona_Franca"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("CFOP"),
                        QStringLiteral("ID_Pais"), QStringLiteral("Codigo_Estado"), QStringLiteral("CNPJ_Destinatario"),
                        QStringLiteral("Numero_Nota_Fiscal"), QStringLiteral("Data_Emissao_Nota_Fiscal"),
                        QStringLiteral("Valor_Nota_Fiscal"), QStringLiteral("ID_Municipio")},
                       {Value(empresa), Value(ano), Value(mes), Value(std::get<0>(k)), Value(std::get<1>(k)), Value(std::get<2>(k)),
                        Value(std::get<3>(k)), Value(std::get<4>(k)), Value(std::get<5>(k)), valor(n.valor), n.municipio});
    });
    // Done is the empty reply: the window reads any other as a refusal.
    return {};
}

// "atualizar_data_e_hora_geracao_arquivo": the register row takes the server's clock as the
// moment its file was written.
QString atualizarDataHoraGeracaoArquivo(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 ano = ctx.whole(QStringLiteral("ano"));
    const qint64 mes = ctx.whole(QStringLiteral("mes"));
    ctx.transaction([&] {
        // Without this check, the update of a period that has no register row would match nothing
        // and still be acknowledged.
        exigirGia(ctx, empresa, ano, mes);
        ctx.execute(QStringLiteral("UPDATE LF_GIA SET Data_e_Hora_Geracao_Arquivo = ? WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(empresa), Value(ano), Value(mes)});
    });
    return ctx.acknowledged();
}

// The row check of LF_GIA. It lets deletions through, and also the server's own calls, which carry
// no session entity; other writes may not set the generation stamp.
void verificarGia(Database &, const DeltaRow &d)
{
    if (!requestSession().entidade || d.action == DeltaAction::Delete)
        return;
    refuseServerColumns(d, {"Data_e_Hora_Geracao_Arquivo"}, QStringLiteral("da GIA"));
}

} // namespace

void registerCommands_Livros_Fiscais_GIA(ServerCore &core)
{
    core.commands().add("SLF", "processar_gia_eletronica", processarGiaEletronica);
    core.commands().add("SLF", "atualizar_data_e_hora_geracao_arquivo", atualizarDataHoraGeracaoArquivo);
    // Ties the check to the table's apply; the stamping command writes by its own SQL statement
    // instead.
    core.addRowCheck(QStringLiteral("LF_GIA"), verificarGia);
}

} // namespace vx::server
