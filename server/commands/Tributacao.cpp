// Commands of the general module on taxation: the trees of taxation types with their IPI CST
// groups or ICMS codes that the pickers show, and the tax rates of one operation on one
// product ("retornar_aliquotas", docs/commands.md "Tax rates of an operation").

#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_arvore_ipi_cst_grupo" / "retornar_arvore_icms_cst": every taxation type by id,
// each with its children (IPI groups by id, ICMS codes by code).
struct Arvore_Tributacao {
    const char *childElement;  // "ipi_cst_grupo" / "icms_cst"
    const char *childSelect;   // the children of one type, in order, two columns
    const char *keyElement;
    const char *textElement;
};

QString retornarArvore(CommandContext &ctx, const Arvore_Tributacao &arvore)
{
    const OpenResult tipos =
        ctx.query(QStringLiteral("SELECT ID_Tipo_Tributacao, Descricao_Tipo_Tributacao FROM PG_Tipo_Tributacao ORDER BY ID_Tipo_Tributacao"));
    Reply reply = ctx.reply();
    for (const Row &tipo : tipos.rows) {
        reply.open(QStringLiteral("tipo_tributacao"))
            .add(QStringLiteral("id_tipo_tributacao"), tipo[0].toInt())
            .add(QStringLiteral("descricao_tipo_tributacao"), tipo[1].toString());
        const OpenResult filhos = ctx.query(QString::fromLatin1(arvore.childSelect), {tipo[0]});
        for (const Row &filho : filhos.rows)
            reply.open(QString::fromLatin1(arvore.childElement))
                .add(QString::fromLatin1(arvore.keyElement), filho[0].toString().trimmed())
                .add(QString::fromLatin1(arvore.textElement), filho[1].toString())
                .close();
        reply.close();
    }
    return reply;
}

QString retornarArvoreIpiCstGrupo(CommandContext &ctx)
{
    return retornarArvore(ctx, {"ipi_cst_grupo",
                                "SELECT ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo FROM PG_IPI_CST_Grupo "
                                "WHERE ID_Tipo_Tributacao = ? ORDER BY ID_IPI_CST_Grupo",
                                "id_ipi_cst_grupo", "descricao_ipi_cst_grupo"});
}

QString retornarArvoreIcmsCst(CommandContext &ctx)
{
    return retornarArvore(ctx, {"icms_cst",
                                "SELECT Codigo_ICMS_CST, Descricao_ICMS_CST FROM PG_ICMS_CST "
                                "WHERE ID_Tipo_Tributacao = ? ORDER BY Codigo_ICMS_CST",
                                "codigo_icms_cst", "descricao_icms_cst"});
}

// A value of the first row of a select (null when there is none), with its field for the
// reply's text form.
struct Coluna {
    Value value;
    FieldDef field;
    bool isNull() const { return value.isNull(); }
    bool positive() const { return !value.isNull() && value.toFloat() > 0; }
    QString text(const char *whenNull = "0") const
    {
        return value.isNull() ? QString::fromLatin1(whenNull) : replyText(value, field);
    }
};

class Linha {
public:
    explicit Linha(OpenResult result) : result_(std::move(result)) {}
    bool found() const { return !result_.rows.empty(); }
    Coluna operator[](const QString &column) const
    {
        for (std::size_t i = 0; i < result_.fields.size(); ++i)
            if (found() && result_.fields[i].name.compare(column, Qt::CaseInsensitive) == 0)
                return {result_.rows.front()[i], result_.fields[i]};
        return {};
    }

private:
    OpenResult result_;
};

struct Estado {
    Value pais, estado;
    bool operator==(const Estado &o) const { return pais == o.pais && estado == o.estado; }
};

// "retornar_aliquotas": the rates of one operation on one product, from the states of the two
// third parties (the company's own for a side not given), the operation's tax situation block
// (entry/exit type, else sales destination, else purchase origin; its state or interstate set),
// the product's fiscal classification and the ICMS treatment between the two states. Missing
// data gives 0 and empty types; every child of the reply is present.
QString retornarAliquotas(CommandContext &ctx)
{
    const qint64 empresa = ctx.wholeIfValid(QStringLiteral("id_empresa")).value_or(0);
    ctx.requireReadable(QStringLiteral("PG_Entrada_Saida"), empresa ? Value(empresa) : Value());
    // An id the caller does not know may come as 0: it counts as not given.
    const auto id = [&](const char *name) {
        const std::optional<qint64> v = ctx.wholeIfValid(QString::fromLatin1(name));
        return v && *v > 0 ? v : std::nullopt;
    };

    const Linha daEmpresa(ctx.query(QStringLiteral("SELECT ID_Pais, Codigo_Estado FROM PG_Empresa WHERE ID_Empresa = ?"), {Value(empresa)}));
    // Of a third party only its state is read, whichever company registered it: the transfer
    // billing names the billing company's own third party.
    const auto estadoDe = [&](const char *terceiro) {
        if (const auto t = id(terceiro)) {
            const Linha l(ctx.query(QStringLiteral("SELECT ID_Pais, Codigo_Estado FROM PG_Terceiro WHERE ID_Terceiro = ?"), {Value(*t)}));
            return Estado{l[QStringLiteral("ID_Pais")].value, l[QStringLiteral("Codigo_Estado")].value};
        }
        return Estado{daEmpresa[QStringLiteral("ID_Pais")].value, daEmpresa[QStringLiteral("Codigo_Estado")].value};
    };
    const Estado origem = estadoDe("terceiro_origem");
    const Estado destino = estadoDe("terceiro_destino");
    const bool interestadual = !(origem == destino);

    // The operation's block, and the names of its interstate columns (they differ by table).
    const auto entradaSaida = id("id_entrada_saida"), destinoVenda = id("id_destino_venda"), origemCompra = id("id_origem_compra");
    Linha bloco(OpenResult{});
    if (entradaSaida)
        bloco = Linha(ctx.query(QStringLiteral("SELECT * FROM PG_Entrada_Saida WHERE ID_Entrada_Saida = ? AND ID_Empresa = ?"),
                                {Value(*entradaSaida), Value(empresa)}));
    else if (destinoVenda)
        bloco = Linha(ctx.query(QStringLiteral("SELECT * FROM PG_Destino_Venda WHERE ID_Destino_Venda = ? AND ID_Empresa = ?"),
                                {Value(*destinoVenda), Value(empresa)}));
    else if (origemCompra)
        bloco = Linha(ctx.query(QStringLiteral("SELECT * FROM PG_Origem_Compra WHERE ID_Origem_Compra = ?"), {Value(*origemCompra)}));
    const Coluna tipoIpi = bloco[interestadual ? QStringLiteral("Interest_ID_Tipo_Trib_IPI") : QStringLiteral("ID_Tipo_Tributacao_IPI")];

    Linha classificacao(OpenResult{});
    if (const auto produto = id("id_produto"))
        classificacao = Linha(ctx.query(QStringLiteral("SELECT C.* FROM CE_Produto P JOIN PG_Classificacao_Fiscal C "
                                                       "ON C.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal WHERE P.ID_Produto = ?"),
                                        {Value(*produto)}));
    const auto daClassificacao = [&](const char *estadual, const char *interestadualName) {
        return classificacao[QString::fromLatin1(interestadual ? interestadualName : estadual)];
    };

    const Coluna aliquotaIpi = (!tipoIpi.isNull() && tipoIpi.value.toInt() == 1)
                                   ? daClassificacao("Aliquota_IPI_Material", "Interest_Aliqu_IPI") : Coluna{};

    Coluna tipoIcms, aliquotaIcms, reducaoIcms;
    QString reduzirBase;
    if (daClassificacao("ICMS_Fixo", "Interest_ICMS_Fixo").value.toString().trimmed() == QLatin1String("S")) {
        tipoIcms = daClassificacao("ID_Tipo_Tributacao_ICMS", "Interest_Tipo_Trib_ICMS");
        aliquotaIcms = daClassificacao("Aliquota_ICMS_Material", "Interest_Aliqu_ICMS");
        reducaoIcms = daClassificacao("Perc_Reducao_ICMS", "Interest_Reducao_ICMS");
        reduzirBase = daClassificacao("Reduzir_Base_ICMS", "Interest_Reduzir_Base_ICMS").value.toString().trimmed();
    } else {
        const Linha entreEstados(ctx.query(QStringLiteral("SELECT ID_Tipo_Tributacao_ICMS, Aliquota_ICMS, Perc_Reducao_ICMS "
                                                          "FROM PG_ICMS_Est_Orig_Est_Dest WHERE ID_Pais_Origem = ? AND "
                                                          "Codigo_Estado_Origem = ? AND ID_Pais_Destino = ? AND Codigo_Estado_Destino = ?"),
                                           {origem.pais, origem.estado, destino.pais, destino.estado}));
        tipoIcms = entreEstados[QStringLiteral("ID_Tipo_Tributacao_ICMS")];
        aliquotaIcms = entreEstados[QStringLiteral("Aliquota_ICMS")];
        reducaoIcms = entreEstados[QStringLiteral("Perc_Reducao_ICMS")];
        reduzirBase = reducaoIcms.positive() ? QStringLiteral("S") : QString();
    }
    // An interstate purchase takes the purchase origin's fixed interstate rate and reduction.
    if (interestadual && origemCompra) {
        const Linha origemFixa(ctx.query(QStringLiteral("SELECT Interest_Aliqu_ICMS_Fixo, Interest_Reducao_ICMS_Fixo "
                                                        "FROM PG_Origem_Compra WHERE ID_Origem_Compra = ?"),
                                         {Value(*origemCompra)}));
        if (origemFixa[QStringLiteral("Interest_Aliqu_ICMS_Fixo")].positive()) {
            aliquotaIcms = origemFixa[QStringLiteral("Interest_Aliqu_ICMS_Fixo")];
            reducaoIcms = origemFixa[QStringLiteral("Interest_Reducao_ICMS_Fixo")];
            reduzirBase = reducaoIcms.positive() ? QStringLiteral("S") : QString();
        }
    }

    return ctx.reply()
        .add(QStringLiteral("aliquota_icms"), aliquotaIcms.text())
        .add(QStringLiteral("perc_reducao_icms"), reducaoIcms.text())
        .add(QStringLiteral("aliquota_ipi"), aliquotaIpi.text())
        .add(QStringLiteral("id_tipo_tributacao_icms"), tipoIcms.text(""))
        .add(QStringLiteral("id_tipo_tributacao_ipi"), tipoIpi.text(""))
        .add(QStringLiteral("reduzir_base_icms"), reduzirBase);
}

} // namespace

void registerCommands_Tributacao(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspPG_ICMS_Estado_Origem_Estado_Destino"), QStringLiteral("PG_ICMS_Est_Orig_Est_Dest"));
    core.mapProvider(QStringLiteral("dspPG_PIS_COFINS_CST_GRUPO"), QStringLiteral("PG_PIS_COFINS_CST_Grupo"));
    core.commands().add("Geral", "retornar_arvore_ipi_cst_grupo", retornarArvoreIpiCstGrupo);
    core.commands().add("Geral", "retornar_arvore_icms_cst", retornarArvoreIcmsCst);
    core.commands().add("Geral", "retornar_aliquotas", retornarAliquotas);
}

} // namespace vx::server
