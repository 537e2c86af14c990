/*
 * Defines a code register whose company is stored but kept off the form, and opens it once the
 * base is constructed. All behaviour specific to this window lies in the definition's values; the
 * remaining function registers the class under its name.
 */
#include "client/stock/UfrmCE_Tipo_Caracteristica_Lote.h"

#include "platform/widgets/WindowRegistry.h"

// The company field is Hidden and has no control, so the user cannot supply it;
// Empresa_na_Inclusao covers it on insert. Designated initializers must follow the declaration
// order of the definition's members, so a new setting cannot be added at just any position.
TfrmCE_Tipo_Caracteristica_Lote::TfrmCE_Tipo_Caracteristica_Lote(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Tipo_Caracteristica_Lote",
                                         .Titulo = "Tipos de Características de Lotes",
                                         .Tabela = "CE_Tipo_Caracteristica_Lote",
                                         .Campos = {{{"ID_Tipo_Caracteristica_Lote", "Código", vx::FieldType::Integer}},
                                                    {{"Descr_Tipo_Caracteristica_Lote", "Característica", vx::FieldType::String, 50}},
                                                    {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum}},
                                         .Sentenca = "Select * From CE_Tipo_Caracteristica_Lote Order By ID_Tipo_Caracteristica_Lote",
                                         .Codigo = "ID_Tipo_Caracteristica_Lote",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Empresa_na_Inclusao = true,
                                         .Foco_Inclusao = "ID_Tipo_Caracteristica_Lote",
                                         .Foco_Alteracao = "Descr_Tipo_Caracteristica_Lote",
                                         .Foco_Teclas = "Descr_Tipo_Caracteristica_Lote"})
{
    Abrir();
}

void registerWindows_UfrmCE_Tipo_Caracteristica_Lote()
{
    vx::registerWindow<TfrmCE_Tipo_Caracteristica_Lote>(QStringLiteral("TfrmCE_Tipo_Caracteristica_Lote"));
}
