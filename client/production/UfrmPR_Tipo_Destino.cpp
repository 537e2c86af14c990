/*
 * Defines the register of destination types on top of the generic code register, adding a
 * hand-made description control and a hook that numbers new rows. The user types only the
 * description, so the focus goes there both on insert and on alteration.
 */
#include "client/production/UfrmPR_Tipo_Destino.h"

#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Tipo_Destino::TfrmPR_Tipo_Destino(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmPR_Tipo_Destino",
                                     .Titulo = "Cadastro de Tipos de Destino",
                                     .Tabela = "PR_Tipo_Destino",
                                     .Campos = {{{"ID_Tipo_Destino", "Código", vx::FieldType::Integer, 0, vx::Required},
                                                 TControle_Campo::Leitura},
                                                {{"Descricao_Tipo_Destino", "Descrição", vx::FieldType::String, 50},
                                                 TControle_Campo::Nenhum}},
                                     .Sentenca = "Select * From PR_Tipo_Destino Order By ID_Tipo_Destino",
                                     .Codigo = "ID_Tipo_Destino",
                                     .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                     .Foco_Inclusao = "Descricao_Tipo_Destino",
                                     .Foco_Alteracao = "Descricao_Tipo_Destino",
                                     .Modulo = "SPR",
                                     .Teclas_Somente_Habilitadas = true})
{
    // The field list asks for no control for the description, so it is created and registered here
    // under its own object name.
    Registrar_Controle(QStringLiteral("Descricao_Tipo_Destino"),
                       Formulario_Membro().edit(cdsCadastro.fieldByName(QStringLiteral("Descricao_Tipo_Destino")),
                                                QStringLiteral("dbedDescricao_Tipo_Destino")));
    // The highest code plus one (1 for an empty register); codes of deleted types are not reused.
    cdsCadastro.afterInsert = [](vx::ClientDataSet &ds) {
        // Runs on each insert, so the number reflects the table at that moment: a highest code of
        // 7 gives 8.
        const QString proximo = Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(Max(ID_Tipo_Destino) + 1, 1)  From PR_Tipo_Destino "));
        ds.fieldByName(QStringLiteral("ID_Tipo_Destino"))->setAsInteger(proximo.trimmed().toLongLong());
    };
    // Comes last so that the control and the numbering hook are in place before the register
    // opens.
    Abrir();
}

void registerWindows_UfrmPR_Tipo_Destino()
{
    vx::registerWindow<TfrmPR_Tipo_Destino>(QStringLiteral("TfrmPR_Tipo_Destino"));
}
