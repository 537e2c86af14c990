/*
 * Edits the table of production event types in one form, leaving the record handling to
 * TfrmPadraoCadastro. The constructor builds the fields over cdsPR_Tipo_Evento and then opens the
 * data. The button overrides call the base first and then set the "Disponível" box, which accepts
 * a choice only while a record is being edited.
 */
#include "client/production/UfrmPR_Tipo_Evento.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Tipo_Evento::TfrmPR_Tipo_Evento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Tipo_Evento"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Eventos de Produção"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsPR_Tipo_Evento);
    form.edit({"ID_Tipo_Evento", "Identificador Tipo de Evento", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Tipo_Evento", "Descrição Tipo de Evento", vx::FieldType::String, 50, vx::Required});
    dbcbDisponivel = form.yesNo({"Disponivel", "Disponível", vx::FieldType::String, 1});
    dbcbDisponivel->setEnabled(false);
    form.stretch();
    // These two columns have no field on the form, so their captions are supplied to the table
    // here.
    Tabela_Padrao().setColumnLabels({{"Lancto_Somente_por_OP", "Lançamento Somente por OP"}, {"Permitir_Alterar_Data_Lancto", "Permitir Alterar Data do Lançamento"}});
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Evento"), QStringLiteral("Select *  From PR_Tipo_Evento "));
}

void TfrmPR_Tipo_Evento::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbcbDisponivel->setEnabled(Editando());
}

void TfrmPR_Tipo_Evento::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbcbDisponivel->setEnabled(Editando());
}

void TfrmPR_Tipo_Evento::btnconfirmarClick()
{
    // Atualizacao_OK is read after the base has tried to save; when it is false the box keeps its
    // state, so the user can correct the record.
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Atualizacao_OK)
        dbcbDisponivel->setEnabled(false);
}

void TfrmPR_Tipo_Evento::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    dbcbDisponivel->setEnabled(false);
}

void registerWindows_UfrmPR_Tipo_Evento()
{
    vx::registerWindow<TfrmPR_Tipo_Evento>(QStringLiteral("TfrmPR_Tipo_Evento"));
}
