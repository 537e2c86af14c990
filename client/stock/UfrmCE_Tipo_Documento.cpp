/*
 * Passes a two-field definition, code and description, to the shared code-register base, opens the
 * register and registers its window class by name.
 */
#include "client/stock/UfrmCE_Tipo_Documento.h"

#include "platform/widgets/WindowRegistry.h"

// No Regra_Codigo is given, so the definition's default rule governs the code. The select has no
// Order By, so the server guarantees no row order.
TfrmCE_Tipo_Documento::TfrmCE_Tipo_Documento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Tipo_Documento",
                                         .Titulo = "Tipos de Documentos de Movimentação de Estoque",
                                         .Tabela = "CE_Tipo_Documento",
                                         .Campos = {{{"ID_Tipo_Documento", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Tipo_Documento", "Descrição", vx::FieldType::String, 30, vx::Required}}},
                                         .Sentenca = "Select * From CE_Tipo_Documento",
                                         .Codigo = "ID_Tipo_Documento"})
{
    Abrir();
}

void registerWindows_UfrmCE_Tipo_Documento()
{
    vx::registerWindow<TfrmCE_Tipo_Documento>(QStringLiteral("TfrmCE_Tipo_Documento"));
}
