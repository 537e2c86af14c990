/*
 * Describes the register of purchase order types in one structure of table, fields, selects and
 * rules, which the base register receives as it is constructed. The availability flag is declared
 * without a control there, so this class adds its own yes/no box and keeps it enabled or disabled
 * in step with the base through Navegar.
 */
#include "client/purchasing/UfrmCO_Tipo_Pedido.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

// In both selects %1 stands where the company number goes. The lookup offers entry operations
// ('E') that are still available.
TfrmCO_Tipo_Pedido::TfrmCO_Tipo_Pedido(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner,
          {.Classe = "TfrmCO_Tipo_Pedido",
           .Titulo = "Cadastro de Tipos de Pedido",
           .Tabela = "CO_Tipo_Pedido",
           .Campos = {{{"ID_CO_Tipo_Pedido", "Código", vx::FieldType::Integer, 0, vx::Required}},
                      {{"Descricao_CO_Tipo_Pedido", "Descrição", vx::FieldType::String, 50, vx::Required}},
                      {{"CO_Tipo_Pedido_Disponivel", "Disponível", vx::FieldType::FixedString, 1, vx::Required}, TControle_Campo::Nenhum},
                      {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum},
                      {{"ID_Entrada_Saida_Padrao", "Tipo de Entrada Padrão", vx::FieldType::Integer},
                       TControle_Campo::Lista,
                       {},
                       {QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                        QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida  From PG_Entrada_Saida  Where ID_Empresa = %1"
                                       " and Tipo_Entrada_Saida = 'E' and Entrada_Saida_Disponivel = 'S'  Order By Descricao_Entrada_Saida"),
                        QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida")}}},
           .Sentenca = "Select *  From CO_Tipo_Pedido  Where ID_Empresa = %1",
           .Codigo = "ID_CO_Tipo_Pedido",
           .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
           .Empresa_na_Inclusao = true,
           .Foco_Inclusao = "ID_CO_Tipo_Pedido",
           .Modulo = "SCO"})
{
    // The base constructor has already run, so the field can be looked up here. The box has to
    // exist before Abrir, because Navegar uses the pointer without testing it.
    dbcbCO_Tipo_Pedido_Disponivel = Formulario_Membro().yesNo(cdsCadastro.fieldByName(QStringLiteral("CO_Tipo_Pedido_Disponivel")));
    Registrar_Controle(QStringLiteral("CO_Tipo_Pedido_Disponivel"), dbcbCO_Tipo_Pedido_Disponivel);
    Abrir();
}

void TfrmCO_Tipo_Pedido::Navegar(bool Yesno)
{
    TfrmCE_Cadastro_Codigo::Navegar(Yesno);
    // Yesno true locks the box and false opens it for a choice.
    dbcbCO_Tipo_Pedido_Disponivel->setEnabled(!Yesno);
}

void registerWindows_UfrmCO_Tipo_Pedido()
{
    vx::registerWindow<TfrmCO_Tipo_Pedido>(QStringLiteral("TfrmCO_Tipo_Pedido"));
}
