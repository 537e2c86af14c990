// The customers' EDI delivery schedules and ship notices, as the RND readers send them record
// by record: the schedule item (found by its seven key elements or made), its deliveries by
// date and its observations; the ship notice's invoice (found by transmitter, receiver, number
// and issue date, or made), its items, due dates and observations. Each command writes only the
// elements it carries, so the PE1 and the PE2 of one item fill one row, the PE3 and the PE5 of
// one date one delivery, and the AE1, NF2, NF5 and AE3 of one invoice one notice.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// How an element is read into its column.
enum class Forma { Texto, Data, Inteiro, Decimal, Real };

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

// The ship notice's invoice.
const Elemento kChaveAviso[] = {
    {"cnpj_cpf_transmissor", "CNPJ_CPF_Transmissor"},
    {"cnpj_cpf_receptor", "CNPJ_CPF_Receptor"},
    {"nf_numero", "NF_Numero", Forma::Inteiro},
    {"nf_data_emissao", "NF_Data_Emissao", Forma::Data},
};

const Elemento kAviso[] = {
    {"nf_serie", "NF_Serie"},
    {"cfop", "CFOP"},
    {"valor_total_nf", "Valor_Total_NF", Forma::Decimal},
    {"icms_valor_total", "ICMS_Valor_Total", Forma::Decimal},
    {"ipi_valor_total", "IPI_Valor_Total", Forma::Decimal},
    {"data_embarque_mercadoria", "Data_Embarque_Mercadoria", Forma::Data},
    {"icms_base", "ICMS_Base", Forma::Decimal},
    {"icms_desconto", "ICMS_Desconto", Forma::Decimal},
    {"valor_frete", "Valor_Frete", Forma::Decimal},
    {"valor_seguro", "Valor_Seguro", Forma::Decimal},
    {"valor_despesas_acessorias", "Valor_Despesas_Acessorias", Forma::Decimal},
    {"valor_desconto", "Valor_Desconto", Forma::Decimal},
    {"irrf_aliquota", "IRRF_Aliquota", Forma::Decimal},
    {"irrf_base", "IRRF_Base", Forma::Decimal},
    {"irrf_valor_total", "IRRF_Valor_Total", Forma::Decimal},
    {"iss_aliquota", "ISS_Aliquota", Forma::Decimal},
    {"iss_base", "ISS_Base", Forma::Decimal},
    {"iss_valor_total", "ISS_Valor_Total", Forma::Decimal},
    {"inss_base", "INSS_Base", Forma::Decimal},
    {"inss_valor_total", "INSS_Valor_Total", Forma::Decimal},
    {"cnpj_cpf_local_faturamento", "CNPJ_CPF_Local_Faturamento"},
    {"cnpj_cpf_local_cobranca", "CNPJ_CPF_Local_Cobranca"},
    {"cnpj_cpf_local_entrega", "CNPJ_CPF_Local_Entrega"},
};

// The notice's item: the AE2, AE4, AE7 and AE8 of one item number fill one row.
const Elemento kAvisoItem[] = {
    {"pedido_de_compra", "Pedido_de_Compra"},
    {"codigo_do_item", "Codigo_do_Item"},
    {"classificacao_fiscal", "Classificacao_Fiscal"},
    {"desconto_percentual", "Desconto_Percentual", Forma::Decimal},
    {"desconto_valor", "Desconto_Valor", Forma::Decimal},
    {"quantidade", "Quantidade", Forma::Decimal},
    {"unidade_de_medida", "Unidade_de_Medida"},
    {"ipi_aliquota", "IPI_Aliquota", Forma::Decimal},
    {"tipo_de_fornecimento", "Tipo_de_Fornecimento"},
    {"valor_unitario", "Valor_Unitario", Forma::Real},
    {"codigo_situacao_tributaria", "Codigo_Situacao_Tributaria"},
    {"situacao_tributaria_federal", "Situacao_Tributaria_Federal"},
    {"pedido_da_revenda", "Pedido_da_Revenda"},
    {"icms_aliquota", "ICMS_Aliquota", Forma::Decimal},
    {"icms_base", "ICMS_Base", Forma::Decimal},
    {"icms_valor", "ICMS_Valor", Forma::Decimal},
    {"ipi_valor", "IPI_Valor", Forma::Decimal},
    {"valor_mercadoria", "Valor_Mercadoria", Forma::Decimal},
    {"peso_liquido", "Peso_Liquido", Forma::Decimal},
    {"icms_desconto", "ICMS_Desconto", Forma::Decimal},
    {"icms_valor_subst_tributaria", "ICMS_Valor_Subst_Tributaria", Forma::Decimal},
    {"icms_base_subst_tributaria", "ICMS_Base_Subst_Tributaria", Forma::Decimal},
    {"cfop_item", "CFOP_Item"},
    {"peso_bruto", "Peso_Bruto", Forma::Decimal},
    {"quantidade_acumulada", "Quantidade_Acumulada", Forma::Decimal},
    {"numero_da_corrida", "Numero_da_Corrida"},
    {"numero_do_chassi", "Numero_do_Chassi"},
    {"numero_autorizacao_faturamento", "Numero_Autorizacao_Faturamento"},
    {"nf_remessa_serie", "NF_Remessa_Serie"},
    {"nf_remessa_numero", "NF_Remessa_Numero", Forma::Inteiro},
    {"nf_remessa_data_emissao", "NF_Remessa_Data_Emissao", Forma::Data},
    {"nf_remessa_item", "NF_Remessa_Item", Forma::Inteiro},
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
    case Forma::Real:
        return Value(ctx.decimal(nome).toDouble());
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

// The row of the command's key (every key element read, an absent text as empty).
template <std::size_t N>
void chave(CommandContext &ctx, const Elemento (&elementos)[N], QStringList &colunas, std::vector<Value> &valores)
{
    for (const Elemento &e : elementos) {
        colunas << QString::fromLatin1(e.coluna);
        valores.push_back(valor(ctx, e));
    }
}

void chave(CommandContext &ctx, QStringList &colunas, std::vector<Value> &valores)
{
    chave(ctx, kChave, colunas, valores);
}

// The identity of the table's row holding the key, the row made when there is none.
qint64 idDaChave(CommandContext &ctx, const QString &tabela, const QString &identidade, const QStringList &colunas,
                 const std::vector<Value> &valores)
{
    QStringList where;
    for (const QString &c : colunas)
        where << c + QStringLiteral(" = ?");
    const Value id = ctx.scalar(QStringLiteral("SELECT MIN(") + identidade + QStringLiteral(") FROM ") + tabela + QStringLiteral(" WHERE ")
                                    + where.join(QStringLiteral(" AND ")),
                                valores);
    if (!id.isNull())
        return id.toInt();
    return inteiroOuZero(columnValue(ctx.insert(tabela, colunas, valores), identidade.toLatin1().constData()));
}

// The schedule item's key, the row made when the key has none.
qint64 idProgramacao(CommandContext &ctx, const QStringList &colunas, const std::vector<Value> &valores)
{
    return idDaChave(ctx, QStringLiteral("EDI_Programacao"), QStringLiteral("ID_Programacao"), colunas, valores);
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

// The notice of the command's key, made when there is none (inside the caller's transaction).
qint64 idAviso(CommandContext &ctx, const QStringList &colunas, const std::vector<Value> &valores)
{
    return idDaChave(ctx, QStringLiteral("EDI_Aviso_Embarque"), QStringLiteral("ID_Aviso_Embarque"), colunas, valores);
}

// "update_edi_aviso_embarque" (AE1, NF2, NF5 and AE3): the invoice of the key, with the other
// elements sent.
QString updateEdiAvisoEmbarque(CommandContext &ctx)
{
    QStringList chaves, colunas;
    std::vector<Value> valoresChave, valores;
    chave(ctx, kChaveAviso, chaves, valoresChave);
    presentes(ctx, kAviso, colunas, valores);
    ctx.transaction([&] {
        const qint64 id = idAviso(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Aviso_Embarque"), {QStringLiteral("ID_Aviso_Embarque")}, {Value(id)}, colunas, valores);
    });
    return ctx.acknowledged();
}

// "update_edi_aviso_embarque_item" (AE2, AE4, AE7 and AE8): item "id_aviso_embarque_item" of
// the notice.
QString updateEdiAvisoEmbarqueItem(CommandContext &ctx)
{
    QStringList chaves, colunas;
    std::vector<Value> valoresChave, valores;
    chave(ctx, kChaveAviso, chaves, valoresChave);
    const qint64 item = ctx.whole(QStringLiteral("id_aviso_embarque_item"));
    presentes(ctx, kAvisoItem, colunas, valores);
    ctx.transaction([&] {
        const qint64 id = idAviso(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Aviso_Embarque_Item"), {QStringLiteral("ID_Aviso_Embarque"), QStringLiteral("ID_Aviso_Embarque_Item")},
                   {Value(id), Value(item)}, colunas, valores);
    });
    return ctx.acknowledged();
}

// "update_edi_aviso_embarque_vencimento" (each dated NF3 group): the notice's due date. The
// reader sends the date as the file has it: an impossible one is refused here.
QString updateEdiAvisoEmbarqueVencimento(CommandContext &ctx)
{
    QStringList chaves, colunas;
    std::vector<Value> valoresChave, valores;
    chave(ctx, kChaveAviso, chaves, valoresChave);
    const Value vencimento = data(ctx, QStringLiteral("data_vencimento"));
    // The group's four characters as the file has them: blank, the discount is stored as none.
    const Elemento percentual[] = {{"percentual_desconto", "Percentual_Desconto", Forma::Decimal}};
    if (!ctx.text(QStringLiteral("percentual_desconto")).trimmed().isEmpty())
        presentes(ctx, percentual, colunas, valores);
    ctx.transaction([&] {
        const qint64 id = idAviso(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Aviso_Embarque_Vencimento"), {QStringLiteral("ID_Aviso_Embarque"), QStringLiteral("Data_Vencimento")},
                   {Value(id), vencimento}, colunas, valores);
    });
    return ctx.acknowledged();
}

// "update_edi_aviso_embarque_observacao" (each TE1 text): observation "id_observacao_item" of
// the notice.
QString updateEdiAvisoEmbarqueObservacao(CommandContext &ctx)
{
    QStringList chaves;
    std::vector<Value> valoresChave;
    chave(ctx, kChaveAviso, chaves, valoresChave);
    const qint64 observacao = ctx.whole(QStringLiteral("id_observacao_item"));
    const Value texto(ctx.text(QStringLiteral("observacao")).trimmed());
    ctx.transaction([&] {
        const qint64 id = idAviso(ctx, chaves, valoresChave);
        ctx.upsert(QStringLiteral("EDI_Aviso_Embarque_Observacao"), {QStringLiteral("ID_Aviso_Embarque"), QStringLiteral("ID_Observacao_Item")},
                   {Value(id), Value(observacao)}, {QStringLiteral("Observacao")}, {texto});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_EDI(ServerCore &core)
{
    // The ship-notice print reads the due dates through a provider named without the underscore.
    core.mapReadOnlyProvider(QStringLiteral("dspEDIAviso_Embarque_Vencimento"), QStringLiteral("EDI_Aviso_Embarque_Vencimento"));
    core.commands().add("Geral", "update_edi_programacao", updateEdiProgramacao);
    core.commands().add("Geral", "update_edi_programacao_item", updateEdiProgramacaoItem);
    core.commands().add("Geral", "update_edi_programacao_observacao", updateEdiProgramacaoObservacao);
    core.commands().add("Geral", "update_edi_aviso_embarque", updateEdiAvisoEmbarque);
    core.commands().add("Geral", "update_edi_aviso_embarque_item", updateEdiAvisoEmbarqueItem);
    core.commands().add("Geral", "update_edi_aviso_embarque_vencimento", updateEdiAvisoEmbarqueVencimento);
    core.commands().add("Geral", "update_edi_aviso_embarque_observacao", updateEdiAvisoEmbarqueObservacao);
}

} // namespace vx::server
