/*
 * Supplies ready-made descriptions of lists and fields from which the quotation pricing registers
 * are put together, plus the check of their ranges. A list names the server module, the provider,
 * the select, and the key and display columns, by position; a field pairs its dataset definition
 * with the control that edits it. The descriptions run no query themselves.
 */
#include "client/sales/Cotacao_Parametros.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Dialogs.h"

TLista_Campo Lista_Grupos_Cotacao()
{
    return {QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
            QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto From CE_Grupo_Produto"
                           " Where ID_Grupo_Produto Not In (6, 7, 9) Order By Descricao_Grupo_Produto"),
            QStringLiteral("ID_Grupo_Produto"), QStringLiteral("Descricao_Grupo_Produto")};
}

TLista_Campo Lista_SubGrupos_Cotacao()
{
    return {QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
            QStringLiteral("Select ID_SubGrupo_Produto, Descricao_SubGrupo_Produto From CE_SubGrupo_Produto"
                           " Where ID_SubGrupo_Produto Not In (7, 8, 10, 11, 12) Order By Descricao_SubGrupo_Produto"),
            QStringLiteral("ID_SubGrupo_Produto"), QStringLiteral("Descricao_SubGrupo_Produto")};
}

// The %1 stays in the text on purpose: it is the company's place, to be filled before the select
// is run. The code serves as both key and displayed text.
TLista_Campo Lista_Revestimentos_Cotacao()
{
    return {QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
            QStringLiteral("Select Cod_Tipo_Revestimento From CQ_Tipo_Revestimento Where ID_Empresa = %1 Order By Cod_Tipo_Revestimento"),
            QStringLiteral("Cod_Tipo_Revestimento"), QStringLiteral("Cod_Tipo_Revestimento")};
}

TCampo_Cadastro_Codigo Campo_Grupo_Cotacao()
{
    return {{"ID_Grupo_Produto", "Grupo Produto", vx::FieldType::Integer, 0, vx::Required}, TControle_Campo::Lista, {},
            Lista_Grupos_Cotacao(), true};
}

TCampo_Cadastro_Codigo Campo_Empresa_Cotacao()
{
    return {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum};
}

// Differs from Campo_Valor only in the size, 6 instead of 18; both are edited with the calculator
// control.
TCampo_Cadastro_Codigo Campo_Percentual(const char *Nome, const char *Rotulo, unsigned Opcoes)
{
    return {{Nome, Rotulo, vx::FieldType::BCD, 6, Opcoes}, TControle_Campo::Calculo, QStringLiteral("0.00")};
}

TCampo_Cadastro_Codigo Campo_Valor(const char *Nome, const char *Rotulo, unsigned Opcoes)
{
    return {{Nome, Rotulo, vx::FieldType::BCD, 18, Opcoes}, TControle_Campo::Calculo, QStringLiteral("0.00")};
}

// Both fields must exist in Tabela, since they are used without a null check, and the values come
// from its current row.
bool Faixa_Crescente(const vx::ClientDataSet &Tabela, const QString &Inicial, const QString &Final, const QString &Mensagem)
{
    const vx::Field *de = Tabela.fieldByName(Inicial);
    const vx::Field *ate = Tabela.fieldByName(Final);
    // Rounding comes first, so ends that differ only beyond two decimals count as equal: 1.001 and
    // 1.004 both become 1.00 and are refused. Two empty ends compare 0 with 0 and are refused too.
    if (de->asDecimal().round(2) < ate->asDecimal().round(2))
        return true;
    vx::information(Mensagem);
    return false;
}
