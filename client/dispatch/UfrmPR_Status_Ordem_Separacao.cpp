/*
 * Defines two small registers, each purely through the description handed to the common base
 * class, and opens each table as soon as its window is built. They differ mainly in where the code
 * comes from, and the field type, the flags and the starting focus follow from that.
 */
#include "client/dispatch/UfrmPR_Status_Ordem_Separacao.h"

#include "platform/widgets/WindowRegistry.h"

// The code is an AutoInc field that the user cannot write, which goes with Do_Servidor. The
// description is the only field left to type, so it takes the focus both on a new row and on a
// change.
TfrmPR_Status_Ordem_Separacao::TfrmPR_Status_Ordem_Separacao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmPR_Status_Ordem_Separacao",
                                     .Titulo = "Cadastro de Status de Separação",
                                     .Tabela = "PR_Status_Ordem_Separacao",
                                     .Campos = {{{"ID_Status_Ordem_Separacao", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly}},
                                                {{"Descr_Status_Ordem_Separacao", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                     .Sentenca = "Select * From PR_Status_Ordem_Separacao",
                                     .Codigo = "ID_Status_Ordem_Separacao",
                                     .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                     .Foco_Inclusao = "Descr_Status_Ordem_Separacao",
                                     .Foco_Alteracao = "Descr_Status_Ordem_Separacao",
                                     .Modulo = "SPR",
                                     .Teclas_Somente_Habilitadas = true})
{
    Abrir();
}

// Here the code is a plain required integer typed by the user. A new row therefore starts on the
// code, and a change starts on the description. Changing the rule means changing the field type,
// its flag and the focus with it.
TfrmPR_Status_Ordem_Separacao_Item::TfrmPR_Status_Ordem_Separacao_Item(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmPR_Status_Ordem_Separacao_Item",
                                     .Titulo = "Cadastro de Status de Item de Separação",
                                     .Tabela = "PR_Status_Ordem_Separacao_Item",
                                     .Campos = {{{"ID_Status_OS_Item", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_OS_Item", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                     .Sentenca = "Select * From PR_Status_Ordem_Separacao_Item",
                                     .Codigo = "ID_Status_OS_Item",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Status_OS_Item",
                                     .Foco_Alteracao = "Descr_Status_OS_Item",
                                     .Modulo = "SPR",
                                     .Teclas_Somente_Habilitadas = true})
{
    Abrir();
}

// One function registers both windows, each under the same text as its .Classe.
void registerWindows_UfrmPR_Status_Ordem_Separacao()
{
    vx::registerWindow<TfrmPR_Status_Ordem_Separacao>(QStringLiteral("TfrmPR_Status_Ordem_Separacao"));
    vx::registerWindow<TfrmPR_Status_Ordem_Separacao_Item>(QStringLiteral("TfrmPR_Status_Ordem_Separacao_Item"));
}
