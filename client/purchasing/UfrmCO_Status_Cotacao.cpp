/*
 * Binds the generic code register to the quotation status table, with a required integer code and
 * a required description. The window is described by data, opened at the end of its construction
 * and reached through the registry.
 */
#include "client/purchasing/UfrmCO_Status_Cotacao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCO_Status_Cotacao::TfrmCO_Status_Cotacao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Cotacao",
                                         .Titulo = "Cadastro de Status de Cotação",
                                         .Tabela = "CO_Status_Cotacao",
                                         .Campos = {{{"ID_Status_Cotacao", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Status_Cotacao", "Descrição", vx::FieldType::String, 0, vx::Required}}},
                                         .Sentenca = "Select * From CO_Status_Cotacao",
                                         .Codigo = "ID_Status_Cotacao",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_Status_Cotacao",
                                         .Modulo = "SCO"})
{
    // The base constructor has finished by this point, so the table, query and fields described
    // above are in place before the register is opened.
    Abrir();
}

void registerWindows_UfrmCO_Status_Cotacao()
{
    vx::registerWindow<TfrmCO_Status_Cotacao>(QStringLiteral("TfrmCO_Status_Cotacao"));
}
