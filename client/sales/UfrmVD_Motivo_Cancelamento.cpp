/*
 * Describes the cancellation reasons to the shared code-register form as a set of settings:
 * fields, select, code rule and module. The base form does the work from that description, and
 * this class adds the opening call and its registration by name.
 */
#include "client/sales/UfrmVD_Motivo_Cancelamento.h"

#include "platform/widgets/WindowRegistry.h"

TfrmVD_Motivo_Cancelamento::TfrmVD_Motivo_Cancelamento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Motivo_Cancelamento",
                  .Titulo = "Cadastro de Motivos de Cancelamento",
                  .Tabela = "VD_Motivo_Cancelamento",
                  .Campos = {{{"ID_Motivo_Cancelamento", "Código", vx::FieldType::Integer, 0, vx::Required}},
                             {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum},
                             {{"Descr_Motivo_Cancelamento", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                  .Sentenca = "Select * From VD_Motivo_Cancelamento Where ID_Empresa = %1",
                  .Codigo = "ID_Motivo_Cancelamento",
                  .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                  .Empresa_na_Inclusao = true,
                  .Modulo = "SVD"})
{
    // Runs once the base holds the settings above, where %1 in Sentenca keeps the company's place.
    Abrir();
}

void registerWindows_UfrmVD_Motivo_Cancelamento()
{
    vx::registerWindow<TfrmVD_Motivo_Cancelamento>(QStringLiteral("TfrmVD_Motivo_Cancelamento"));
}
