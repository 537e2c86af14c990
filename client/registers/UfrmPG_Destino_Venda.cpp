/*
 * Edits the current company's sales destinations on top of the inherited tax situation register.
 * The constructor opens the classification list first, declares the fields and controls, sets the
 * new-record handler and only then opens the register itself. The button overrides let the
 * inherited step run first and afterwards set the classification lookup to match the editing state
 * it left behind. That lookup is the one control whose lock is managed here.
 */
#include "client/registers/UfrmPG_Destino_Venda.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Destino_Venda::TfrmPG_Destino_Venda(QWidget *owner) : TfrmCadastro_Situacao_Tributaria(owner)
{
    setObjectName(QStringLiteral("frmPG_Destino_Venda"));
    setWindowTitle(QStringLiteral("Cadastro de Destinos de Venda"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsPG_Classificacao_Fiscal, QStringLiteral("Geral"), QStringLiteral("dspPG_Classificacao_Fiscal"),
                 QStringLiteral("Select * From PG_Classificacao_Fiscal Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Classificacao_Fiscal"));

    auto form = Formulario(cdsPG_Destino_Venda);
    // Declared without a control: the user never sees the company, and the new-record handler
    // below fills it so that the required field is not left empty.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    dbedtID_Destino_Venda = form.edit({"ID_Destino_Venda", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtDescricao_Destino_Venda =
        form.edit({"Descricao_Destino_Venda", "Descrição do Destino de Venda", vx::FieldType::String, 50, vx::Required});
    form.edit({"Descricao_Calculo", "Descrição do Cálculo", vx::FieldType::String, 200, vx::Required});
    auto linha = form.row();
    dblkpCodigo_Classif_Fiscal = linha.lookup({"Codigo_Classif_Fiscal", "Código de Classificação Fiscal", vx::FieldType::Integer},
                                              cdsPG_Classificacao_Fiscal, "Codigo_Classificacao_Fiscal", "Classificacao_Fiscal");
    linha.yesNo({"Disponivel", "Disponível", vx::FieldType::String, 1});
    Criar_Situacao_Tributaria(form.layout());
    form.stretch();
    // Starts locked, since the window opens for browsing; Incluir and Alterar unlock it.
    dblkpCodigo_Classif_Fiscal->setEnabled(false);
    cdsPG_Destino_Venda.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Abrir_Cadastro("Geral", "dspPG_Destino_Venda",
                   QStringLiteral("Select * From PG_Destino_Venda  Where ID_Empresa = ") + empresa
                       + QStringLiteral(" Order By ID_Destino_Venda"),
                   Somente_Mensagem_Padrao);
}

void TfrmPG_Destino_Venda::btnIncluirClick()
{
    TfrmCadastro_Situacao_Tributaria::btnIncluirClick();
    // Asked after the inherited call, not assumed: if that call did not start an insert,
    // Editando() is false and the lookup stays locked.
    dblkpCodigo_Classif_Fiscal->setEnabled(Editando());
    dbedtID_Destino_Venda->setFocus();
}

void TfrmPG_Destino_Venda::btnAlterarClick()
{
    TfrmCadastro_Situacao_Tributaria::btnAlterarClick();
    dblkpCodigo_Classif_Fiscal->setEnabled(Editando());
    dbedtDescricao_Destino_Venda->setFocus();
}

void TfrmPG_Destino_Venda::btnconfirmarClick()
{
    TfrmCadastro_Situacao_Tributaria::btnconfirmarClick();
    // When the record is still being edited after the confirm, the lookup stays open so that the
    // choice can be corrected.
    if (!Editando())
        dblkpCodigo_Classif_Fiscal->setEnabled(false);
}

void TfrmPG_Destino_Venda::btnCancelarClick()
{
    TfrmCadastro_Situacao_Tributaria::btnCancelarClick();
    dblkpCodigo_Classif_Fiscal->setEnabled(false);
}

void registerWindows_UfrmPG_Destino_Venda()
{
    vx::registerWindow<TfrmPG_Destino_Venda>(QStringLiteral("TfrmPG_Destino_Venda"));
}
