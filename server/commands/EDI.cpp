// The customers' EDI delivery schedules, as the RND reader sends them record by record: the
// schedule item (found by its seven key elements or made), its deliveries by date and its
// observations. Each command writes only the elements it carries, so the PE1 and the PE2 of
// one item fill one row, and the PE3 and the PE5 of one date one delivery.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// How an element is read into its column.
enum class Forma { Texto, Data, Inteiro, Decimal };

struct Elemento {
    const char *nome; // the element, the column's name in lower case
    const char *coluna;
    Forma forma = Forma::Texto;
};

const Elemento kChave[] = {
    {"cnpj_cpf_transmissor", "CNPJ_CPF_Transmissor"},
    {"cnpj_cpf_receptor", "CNPJ_CPF_Receptor"},
    {"programa_identificacao", "Programa_Identificacao"},
    {"programa_data_emissao", "Programa_Data_Emissao", Forma::Data},
    {"programa_identificacao_anterior", "Programa_Identificacao_Anterior"},
    {"programa_data_emissao_anterior", "Programa_Data_Emissao_Anterior", Forma::Data},
    {"pedido_de_compra", "Pedido_de_Compra"},
};

const Elemento kProgramacao[] = {
    {"cod_material_do_cliente", "Cod_Material_do_Cliente"},
    {"cod_material_do_fornecedor", "Cod_Material_do_Fornecedor"},
    {"unidade_de_medida", "Unidade_de_Medida"},
    {"tipo_de_fornecimento", "Tipo_de_Fornecimento"},
    {"ultima_nf_data_entrega", "Ultima_NF_Data_Entrega", Forma::Data},
    {"ultima_nf_numero", "Ultima_NF_Numero", Forma::Inteiro},
    {"ultima_nf_serie", "Ultima_NF_Serie"},
    {"ultima_nf_data_emissao", "Ultima_NF_Data_Emissao", Forma::Data},
    {"ultima_nf_quantidade", "Ultima_NF_Quantidade", Forma::Decimal},
    {"qtde_entregue_acumulada", "Qtde_Entregue_Acumulada", Forma::Decimal},
    {"qtde_necessaria_acumulada", "Qtde_Necessaria_Acumulada", Forma::Decimal},
    {"qtde_lote_minimo", "Qtde_Lote_Minimo", Forma::Decimal},
    {"data_liberacao_producao", "Data_Liberacao_Producao"},
    {"data_liberacao_materia_prima", "Data_Liberacao_Materia_Prima"},
    {"tipo_de_programacao", "Tipo_de_Programacao"},
    {"pedido_da_revenda", "Pedido_da_Revenda"},
    {"qualificacao_da_programacao", "Qualificacao_da_Programacao"},
    {"tipo_de_pedido_da_revenda", "Tipo_de_Pedido_da_Revenda"},
    {"id_tipo_transporte", "ID_Tipo_Transporte", Forma::Inteiro},
};

const Elemento kItem[] = {
    {"qtde_de_entrega", "Qtde_de_Entrega", Forma::Decimal},
    {"identificacao_de_programacao", "Identificacao_de_Programacao"},
    {"identificacao_programa_atual", "Identificacao_Programa_Atual"},
};

// A date as the reader sends it ("dd/mm/yyyy", the zero date "30/12/1899" included: it is part
// of the key). Missing or malformed: refused.
Value data(CommandContext &ctx, const QString &nome)
{
    const std::optional<QDateTime> d = ctx.optionalDate(nome);
    if (!d)
        ctx.refuseValue(nome);
    return dateTimeValue(*d);
}

Value valor(CommandContext &ctx, const Elemento &e)
{
    const QString nome = QString::fromLatin1(e.nome);
    switch (e.forma) {
    case Forma::Data:
        return data(ctx, nome);
    case Forma::Inteiro:
        return Value(ctx.whole(nome));
    case Forma::Decimal:
        return Value(ctx.decimal(nome).toString());
    case Forma::Texto:
        break;
    }
    return Value(ctx.text(nome).trimmed());
}

// The columns of the elements the command carries, with their values.
template <std::size_t N>
void presentes(CommandContext &ctx, const Elemento (&elementos)[N], QStringList &colunas, std::vector<Value> &valores)
{
    for (const Elemento &e : elementos) {
        if (!ctx.has(QString::fromLatin1(e.nome)))
            continue;
        colunas << QString::fromLatin1(e.coluna);
        valores.push_back(valor(ctx, e));
    }
}

// The schedule item of the command's key (every key element read, an absent text as empty).
void chave(CommandContext &ctx, QStringList &colunas, std::vector<Value> &valores)
{
    for (const Elemento &e : kChave) {
        colunas << QString::fromLatin1(e.coluna);
        valores.push_back(valor(ctx, e));
    }
}

// The schedule item's key, the row made when the key has none.
qint64 idProgramacao(CommandContext &ctx, const QStringList &colunas, const std::vector<Value> &valores)
{
    QStringList where;
    for (const QString &c : colunas)
        where << c + QStringLiteral(" = ?");
    const Value id = ctx.scalar(QStringLiteral("SELECT MIN(ID_Programacao) FROM EDI_Programacao WHERE ") + where.join(QStringLiteral(" AND ")),
                                valores);
    if (!id.isNull())
        return id.toInt();
    return inteiroOuZero(columnValue(ctx.insert(QStringLiteral("EDI_Programacao"), colunas, valores), "ID_Programacao"));
}

// "update_edi_programacao" (PE1 and PE2): the schedule item of the key, with the other
// elements sent.
QString updateEdiProgramacao(CommandContext &ctx)
{
    QStringList chaves, colunas;
    std::vector<Value> valoresChave, valores;
    chave(ctx, chaves, valoresChave);
    presentes(ctx, kProgramacao, colunas, valores);
    ctx.transaction([&] {
        const qint64 id = idProgramacao(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Programacao"), {QStringLiteral("ID_Programacao")}, {Value(id)}, colunas, valores);
    });
    return ctx.acknowledged();
}

// "update_edi_programacao_item" (each PE3 and PE5 group): the delivery of the item on
// "data_de_entrega"; the quantity of a PE3 and the programme of a PE5 of one date share it.
QString updateEdiProgramacaoItem(CommandContext &ctx)
{
    QStringList chaves, colunas;
    std::vector<Value> valoresChave, valores;
    chave(ctx, chaves, valoresChave);
    const Value entrega = data(ctx, QStringLiteral("data_de_entrega"));
    presentes(ctx, kItem, colunas, valores);
    ctx.transaction([&] {
        const qint64 id = idProgramacao(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Programacao_Item"), {QStringLiteral("ID_Programacao"), QStringLiteral("Data_de_Entrega")},
                   {Value(id), entrega}, colunas, valores);
    });
    return ctx.acknowledged();
}

// "update_edi_programacao_observacao" (each TE1 text): observation "id_observacao" of the item.
QString updateEdiProgramacaoObservacao(CommandContext &ctx)
{
    QStringList chaves;
    std::vector<Value> valoresChave;
    chave(ctx, chaves, valoresChave);
    const qint64 observacao = ctx.whole(QStringLiteral("id_observacao"));
    const Value texto(ctx.text(QStringLiteral("observacao")).trimmed());
    ctx.transaction([&] {
        const qint64 id = idProgramacao(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Programacao_Observacao"), {QStringLiteral("ID_Programacao"), QStringLiteral("ID_Observacao")},
                   {Value(id), Value(observacao)}, {QStringLiteral("Observacao")}, {texto});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_EDI(ServerCore &core)
{
    core.commands().add("Geral", "update_edi_programacao", updateEdiProgramacao);
    core.commands().add("Geral", "update_edi_programacao_item", updateEdiProgramacaoItem);
    core.commands().add("Geral", "update_edi_programacao_observacao", updateEdiProgramacaoObservacao);
}

} // namespace vx::server
