// Which change needs which right, checked by the server in the session's company before the
// provider's apply or the command's handler runs. Each row mirrors what the client checks
// before it offers the action: the menu item that opens the window (the user sees the window
// only with that grant) and the behaviour a button asks for. Tables are matched whatever
// provider writes them, so a "dsp" + table provider cannot go around a mapped one.
//
// The rows are each area's, beside its commands (server/commands/rights/<Area>.cpp, see
// server/access/RightsRows.h); this file collects them and keeps what no area owns: the
// company parents, the protected, secret and restricted columns, and the readers several
// areas' tables share. docs/rights.md says where a new register puts its rows.

#include "server/access/RightsRows.h"

#include <stdexcept>

namespace vx::server {

const std::vector<AreaRights> &areaRights()
{
    static const std::vector<AreaRights> areas = collectAreaRights();
    return areas;
}

void requireCommandRights(const QStringList &servedModuleCommands)
{
    auto same = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QStringList missing;
    for (const QString &served : servedModuleCommands) {
        const QString module = served.section(QLatin1Char('/'), 0, 0), name = served.section(QLatin1Char('/'), 1);
        if (std::none_of(rightsTable().begin(), rightsTable().end(), [&](const RightRule &rule) {
                return rule.target == RightRule::Target::Command && rule.module == module && same(rule.name, name);
            }))
            missing << QStringLiteral("command %1 has no rights row").arg(served);
    }
    for (const RightRule &rule : rightsTable()) {
        const QString target = rule.module + QLatin1Char('/') + rule.name;
        if (rule.target == RightRule::Target::Command
            && std::none_of(servedModuleCommands.begin(), servedModuleCommands.end(), [&](const QString &served) { return same(served, target); }))
            missing << QStringLiteral("rights row for %1, which no handler serves").arg(target);
    }
    missing.removeDuplicates();
    if (!missing.isEmpty())
        throw std::logic_error(missing.join(QStringLiteral("; ")).toStdString());
}

const std::vector<RightRule> &rightsTable()
{
    static const std::vector<RightRule> rules = [] {
        std::vector<RightRule> r;
        for (const AreaRights &area : areaRights())
            r.insert(r.end(), area.writes.begin(), area.writes.end());
        return r;
    }();
    return rules;
}

const std::vector<CrossCompanyRule> &crossCompanyRules()
{
    static const std::vector<CrossCompanyRule> rules = [] {
        std::vector<CrossCompanyRule> r;
        for (const AreaRights &area : areaRights())
            r.insert(r.end(), area.crossCompany.begin(), area.crossCompany.end());
        return r;
    }();
    return rules;
}

const std::vector<CompanyParent> &companyParents()
{
    using namespace rights;
    static const std::vector<CompanyParent> parents = [] {
        const auto of = [](const char *table, QStringList columns, const char *parent) {
            return CompanyParent{latin(table), columns, latin(parent), columns};
        };
        const QStringList terceiro = {QStringLiteral("ID_Terceiro")}, transportadora = {QStringLiteral("ID_Transportadora")},
                          notaFiscal = {QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal")},
                          recurso = {QStringLiteral("ID_Recurso")};
        return std::vector<CompanyParent>{
            of("PG_Terceiro_Cobranca", terceiro, "PG_Terceiro"),
            of("PG_Terceiro_Entrega", terceiro, "PG_Terceiro"),
            of("PG_Terceiro_Representante", terceiro, "PG_Terceiro"),
            of("VD_Ficha_Tec_Cliente_Custo_MP", terceiro, "PG_Terceiro"),
            of("PG_Transportadora_Valor_Frete", transportadora, "PG_Transportadora"),
            of("PG_Transportadora_Valor_Frete_Terceiro", transportadora, "PG_Transportadora"),
            of("FA_Nota_Fiscal_Texto", notaFiscal, "FA_Nota_Fiscal"),
            of("FA_Nota_Fiscal_Retorno", notaFiscal, "FA_Nota_Fiscal"),
            of("FA_Nota_Fiscal_Carta_Correcao", notaFiscal, "FA_Nota_Fiscal"),
            of("CQ_Qualidade_Material_SubGrupo", {QStringLiteral("ID_Qualidade_Material_Grupo")}, "CQ_Qualidade_Material_Grupo"),
            of("PR_Ordem_Producao_Processo_Inspecao", {QStringLiteral("ID_Ordem_Producao")}, "PR_Ordem_Producao"),
            of("PR_Ordem_Producao_Receb_Item", {QStringLiteral("ID_Ordem_Producao_Receb")}, "PR_Ordem_Producao_Receb"),
            of("PR_Recurso_Calendario", recurso, "PR_Recurso"),
            of("PR_Recurso_Evento", recurso, "PR_Recurso"),
            of("VD_Pedido_Item_Entrega", {QStringLiteral("ID_Pedido_Venda")}, "VD_Pedido"),
        };
    }();
    return parents;
}

const std::vector<ProtectedColumn> &protectedColumns()
{
    static const std::vector<ProtectedColumn> columns = {
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Cliente_SHA256")},
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Cliente_Versao_Atual")},
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Atualizador_SHA256")},
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Atualizador_Versao_Atual")},
        // The electronic payment's ceiling of the finance parameters: set outside the client.
        {QStringLiteral("FI_Parametro"), QStringLiteral("Vlr_Max_Titulo_CP_PgtoEletronico")},
    };
    return columns;
}

const std::vector<SecretColumnRule> &secretColumns()
{
    static const std::vector<SecretColumnRule> columns = {
        // The executables' FTP account: the updater's and the client's refresh reads.
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Cliente_FTP_Senha"),
         {QStringLiteral("Select EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Porta From CA_Parametro"),
          QStringLiteral("Select EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta From CA_Parametro")}},
        // The credit-analysis attachments' FTP account.
        {QStringLiteral("CA_Parametro"), QStringLiteral("Arquivos_Credito_FTP_Senha"),
         {QStringLiteral("Select Arquivos_Credito_FTP_Usuario, Arquivos_Credito_FTP_Senha, Arquivos_Credito_FTP_Endereco, "
                         "Arquivos_Credito_FTP_Porta From CA_Parametro")}},
        // The company's outgoing mail account: only the mail host reads it, never a client.
        {QStringLiteral("PG_Parametro"), QStringLiteral("SMTP_Password"), {}},
    };
    return columns;
}

const std::vector<RestrictedColumnRule> &restrictedColumns()
{
    static const std::vector<RestrictedColumnRule> columns = {
        // The credit analysis' note "Para Diretoria:", shown to credit analysts (166) and to
        // the readers of restricted data (167) only.
        {QStringLiteral("PG_Terceiro_Credito"), QStringLiteral("Obs_Restrita_Analise_Credito"), {166, 167}},
        // The merchandise book's extended mode (behaviour 100): the alternative values and the
        // duplicate number; numbers, so they read empty. The book's row check refuses their
        // writes to the same users (server/commands/Livros_Fiscais.cpp).
        {QStringLiteral("LF_Mercadoria"), QStringLiteral("Alternativo_ICMS_Base"), {100}},
        {QStringLiteral("LF_Mercadoria"), QStringLiteral("Alternativo_ICMS_Valor"), {100}},
        {QStringLiteral("LF_Mercadoria"), QStringLiteral("Alternativo_IPI_Base"), {100}},
        {QStringLiteral("LF_Mercadoria"), QStringLiteral("Alternativo_IPI_Valor"), {100}},
        {QStringLiteral("LF_Mercadoria"), QStringLiteral("NF_Numero_Duplicacao"), {100}},
    };
    return columns;
}

} // namespace vx::server

// ---- Reads ------------------------------------------------------------------------------
// Who may read each table, and which of its rows (docs/rights.md, "Reads"). Code and lookup
// tables are read by every session; the business tables by the holders of the menus whose
// windows show them, each menu held through any of its items, since the windows of one menu
// open one another and show the documents of the others (an order its invoices, lots and
// production). A business table with a company keeps its rows to the companies the user may
// enter; the cross-company reads the windows make are named on their tables.

namespace vx::server {

namespace rights {

const std::vector<Right> &operations()
{
    static const std::vector<Right> menus = {area("CE"), area("CO"), area("PR"), area("CQ"), area("FA"), area("VD"), area("PT"),
                                             area("PG_Terceiros"), area("PG_Ctrl_Trocas"), area("ransporte1"), area("Gerencial1"),
                                             // the tax books and files are made from the operations' documents
                                             area("Livros_Fiscais"),
                                             // and so are the monthly costs and their profitability reports
                                             area("Custos1")};
    return menus;
}

const std::vector<Right> &everyArea()
{
    static const std::vector<Right> menus = {area("PG"), area("CE"), area("CO"), area("PR"), area("CQ"), area("FA"), area("VD"),
                                             area("PT"), area("FI"), area("Livros_Fiscais"), area("Contabilidade"), area("Custos1"),
                                             area("AtivoFixo1")};
    return menus;
}

const std::vector<Right> &accessMenus()
{
    static const std::vector<Right> menus = {area("PG_Controle_Acesso")};
    return menus;
}

const std::vector<Right> &credit()
{
    static const std::vector<Right> menus = {area("PG_Terceiros"), area("VD"), area("FI"), behaviour(165), behaviour(166), behaviour(167)};
    return menus;
}

const std::vector<Right> &separationItem()
{
    static const std::vector<Right> menus = {{latin("PR_Ordem_Separacao"), 23}, {latin("PR_Ordem_Separacao"), 24}};
    return menus;
}

} // namespace rights

const std::vector<ReadRule> &readRules()
{
    static const std::vector<ReadRule> rules = [] {
        std::vector<ReadRule> r;
        for (const AreaRights &area : areaRights())
            r.insert(r.end(), area.reads.begin(), area.reads.end());
        return r;
    }();
    return rules;
}

} // namespace vx::server
