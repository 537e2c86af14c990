/*
 * Builds a plain register of attachment types with a code, a description and a yes/no flag on the
 * CNPJ branch. It overrides no button, so inserting, changing and saving are those of
 * TfrmPadraoCadastro.
 */
#include "client/registers/UfrmPG_Tipo_Anexo_Credito.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_Tipo_Anexo_Credito::TfrmPG_Tipo_Anexo_Credito(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Tipo_Anexo_Credito"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Anexos do Crédito"));
    auto form = Formulario(cdsPG_Tipo_Anexo_Credito);
    form.edit({"ID_Tipo_Anexo_Credito", "Código", vx::FieldType::Integer});
    form.edit({"Descricao_Tipo_Anexo_Credito", "Descrição", vx::FieldType::String, 30});
    form.yesNo({"Exigir_Filial_do_CNPJ", "Exigir Filial do CNPJ", vx::FieldType::String, 1});
    form.stretch();
    // Comes after the field declarations, as in the sibling registers; the query names no order
    // for the rows.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Anexo_Credito"),
                   QStringLiteral("Select * From PG_Tipo_Anexo_Credito"));
}

void registerWindows_UfrmPG_Tipo_Anexo_Credito()
{
    vx::registerWindow<TfrmPG_Tipo_Anexo_Credito>(QStringLiteral("TfrmPG_Tipo_Anexo_Credito"));
}
