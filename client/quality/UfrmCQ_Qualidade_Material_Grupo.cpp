/*
 * Describes a code-based registration window for the quality groups and leaves the listing and
 * saving to its base class. The constructor passes the fields, statement and key rule to the base,
 * then adds the two controls the base was told not to make, sets the defaults for a new row and
 * opens the list last.
 */
#include "client/quality/UfrmCQ_Qualidade_Material_Grupo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

// Fields marked Nenhum get no control from the base class. The product group and its order are
// placed by hand below, while the company stays hidden and is filled by onNewRecord.
TfrmCQ_Qualidade_Material_Grupo::TfrmCQ_Qualidade_Material_Grupo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmCQ_Qualidade_Material_Grupo",
                  .Titulo = "Cadastro de Grupos de Qualidade de Materiais",
                  .Tabela = "CQ_Qualidade_Material_Grupo",
                  .Campos = {{{"ID_Qualidade_Material_Grupo", "Código", vx::FieldType::Integer, 0, vx::Required}},
                             {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden}, TControle_Campo::Nenhum},
                             {{"Descr_Qualidade_Mat_Grupo", "Descrição", vx::FieldType::String, 50, vx::Required}},
                             {{"ID_Grupo_Produto", "Grupo Produto", vx::FieldType::Integer, 0, vx::Required}, TControle_Campo::Nenhum},
                             {{"Ordem_no_Grupo_Produto", "Ordem no Grupo Produto", vx::FieldType::Integer}, TControle_Campo::Nenhum}},
                  .Sentenca = "Select * From CQ_Qualidade_Material_Grupo Where ID_Empresa = %1",
                  .Codigo = "ID_Qualidade_Material_Grupo",
                  .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                  .Modulo = "SCQ"})
{
    // The excluded groups cannot be chosen here, because the lookup offers only the rows of this
    // query.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select * From CE_Grupo_Produto Where ID_Grupo_Produto Not In (6, 7, 9) Order By Descricao_Grupo_Produto"));
    vx::FieldForm &form = Formulario_Membro();
    // The base constructor has already run, so the fields passed to it can be fetched by name.
    auto campo = [this](const char *nome) { return cdsCadastro.fieldByName(QString::fromLatin1(nome)); };
    dblkpID_Grupo_Produto = form.lookup(campo("ID_Grupo_Produto"), cdsCE_Grupo_Produto, QStringLiteral("ID_Grupo_Produto"),
                                        QStringLiteral("Descricao_Grupo_Produto"));
    auto *ordem = form.edit(campo("Ordem_no_Grupo_Produto"));
    // The base class did not create these two controls, so each is handed over under its field
    // name.
    Registrar_Controle(QStringLiteral("ID_Grupo_Produto"), dblkpID_Grupo_Produto);
    Registrar_Controle(QStringLiteral("Ordem_no_Grupo_Produto"), ordem);
    // The key is the highest of every company's groups plus one (1 for the very first group).
    cdsCadastro.onNewRecord = [](vx::ClientDataSet &ds) {
        // Required but without a control, so it must be set here.
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        const QString proximo = Select_Generico_Valor_SCQ(
            QStringLiteral("Select IsNull(Max(ID_Qualidade_Material_Grupo), 0) + 1 From CQ_Qualidade_Material_Grupo"));
        // With 41 as the highest key in the table the new row proposes 42.
        ds.fieldByName(QStringLiteral("ID_Qualidade_Material_Grupo"))->setAsInteger(proximo.trimmed().toLongLong());
    };
    // Comes after the lookup, the controls and onNewRecord, so that all are ready when the list
    // opens.
    Abrir();
}

void registerWindows_UfrmCQ_Qualidade_Material_Grupo()
{
    vx::registerWindow<TfrmCQ_Qualidade_Material_Grupo>(QStringLiteral("TfrmCQ_Qualidade_Material_Grupo"));
}
