/*
 * Describes one table to the generic code register through a single initializer, so the class adds
 * no behaviour beyond opening it.
 */
#include "client/quality/UfrmCQ_Grau_Estampagem.h"

#include "platform/widgets/WindowRegistry.h"

// ID_Empresa is hidden and has no control, so the user cannot supply it: Empresa_na_Inclusao asks
// the base to fill it on insertion. The %1 of the select is the place of the company number. The
// names given as code and focus must match entries of the field list.
TfrmCQ_Grau_Estampagem::TfrmCQ_Grau_Estampagem(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCQ_Grau_Estampagem",
                                         .Titulo = "Cadastro de Graus de Estampagem",
                                         .Tabela = "CQ_Grau_Estampagem",
                                         .Campos = {{{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum},
                                                    {{"ID_Grau_Estampagem", "Grau de Estampagem", vx::FieldType::AutoInc, 0, vx::ReadOnly}},
                                                    {{"Descr_Grau_Estampagem", "Descrição Grau de Estampagem", vx::FieldType::String, 100,
                                                      vx::Required}}},
                                         .Sentenca = "Select * From CQ_Grau_Estampagem Where ID_Empresa = %1 Order By ID_Grau_Estampagem",
                                         .Codigo = "ID_Grau_Estampagem",
                                         .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                         .Empresa_na_Inclusao = true,
                                         .Foco_Inclusao = "Descr_Grau_Estampagem",
                                         .Foco_Alteracao = "Descr_Grau_Estampagem",
                                         .Foco_Teclas = "Descr_Grau_Estampagem",
                                         .Modulo = "SCQ"})
{
    // Called in the body because the base constructor has received the description by then.
    Abrir();
}

void registerWindows_UfrmCQ_Grau_Estampagem()
{
    vx::registerWindow<TfrmCQ_Grau_Estampagem>(QStringLiteral("TfrmCQ_Grau_Estampagem"));
}
