/*
 * Configures the general code register for the table VD_Tipo_Pedido and adds two controls of its
 * own. The order in the constructor matters: controls and the new-record default are in place
 * before Abrir runs.
 */
#include "client/sales/UfrmVD_Tipo_Pedido.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmVD_Tipo_Pedido::TfrmVD_Tipo_Pedido(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Tipo_Pedido",
                  .Titulo = "Cadastro de Tipos de Pedido",
                  .Tabela = "VD_Tipo_Pedido",
                  .Campos = {{{"ID_Tipo_Pedido_Venda", "Código", vx::FieldType::Integer, 0, vx::Required}},
                             {{"Descricao_Tipo_Pedido_Venda", "Descrição", vx::FieldType::String, 50, vx::Required}},
                             {{"Tipo_Pedido_Venda_Disponivel", "Disponível", vx::FieldType::FixedString, 1, vx::Required},
                              TControle_Campo::Nenhum},
                             {{"Ordem_de_Visualizacao", "Ordem de Visualização", vx::FieldType::Integer},
                              TControle_Campo::Nenhum}},
                  .Sentenca = "Select * From VD_Tipo_Pedido",
                  .Codigo = "ID_Tipo_Pedido_Venda",
                  .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                  .Modulo = "SVD"})
{
    // This field and Ordem_de_Visualizacao are marked Nenhum in the definition, so their controls
    // are created here and registered under their field names.
    dbcbTipo_Pedido_Venda_Disponivel = Formulario_Membro().yesNo(cdsCadastro.fieldByName(QStringLiteral("Tipo_Pedido_Venda_Disponivel")));
    Registrar_Controle(QStringLiteral("Tipo_Pedido_Venda_Disponivel"), dbcbTipo_Pedido_Venda_Disponivel);
    Registrar_Controle(QStringLiteral("Ordem_de_Visualizacao"),
                       Formulario_Membro().edit(cdsCadastro.fieldByName(QStringLiteral("Ordem_de_Visualizacao"))));
    // A new type is available until the user says otherwise.
    cdsCadastro.onNewRecord = [](vx::ClientDataSet &ds) {
        // The field is required, so this default also lets a new type be saved without touching
        // the box.
        ds.fieldByName(QStringLiteral("Tipo_Pedido_Venda_Disponivel"))->setAsString(QStringLiteral("S"));
    };
    Abrir();
}

// Extends the base's switch to the yes/no box: true disables it and false enables it. The base
// runs first, so the state set here is the one that stays.
void TfrmVD_Tipo_Pedido::Navegar(bool Yesno)
{
    TfrmCE_Cadastro_Codigo::Navegar(Yesno);
    dbcbTipo_Pedido_Venda_Disponivel->setEnabled(!Yesno);
}

void registerWindows_UfrmVD_Tipo_Pedido()
{
    vx::registerWindow<TfrmVD_Tipo_Pedido>(QStringLiteral("TfrmVD_Tipo_Pedido"));
}
