/*
 * Extends the generic code register with two numeric test values for each coating type. The
 * settings let the base handle the company and the code, and the constructor then adds the
 * calculator boxes itself, registers them with the base and opens the table last.
 */
#include "client/quality/UfrmCQ_Tipo_Revestimento.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

// Nenhum on the two values keeps the base from making controls for them, leaving room for the ones
// built below; on the company it means no control at all, as Empresa_na_Inclusao fills it.
TfrmCQ_Tipo_Revestimento::TfrmCQ_Tipo_Revestimento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmCQ_Tipo_Revestimento",
                  .Titulo = "Cadastro de Tipos de Revestimento",
                  .Tabela = "CQ_Tipo_Revestimento",
                  .Campos = {{{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden}, TControle_Campo::Nenhum},
                             {{"Cod_Tipo_Revestimento", "Código", vx::FieldType::String, 10, vx::Required}},
                             {{"Vlr_Ensaio_Individual", "Valor Ensaio Individual", vx::FieldType::Integer}, TControle_Campo::Nenhum},
                             {{"Vlr_Medio_Ensaio_Triplo", "Valor Médio Ensaio Triplo", vx::FieldType::Integer}, TControle_Campo::Nenhum}},
                  .Sentenca = "Select * From CQ_Tipo_Revestimento Where ID_Empresa = %1 Order By Cod_Tipo_Revestimento",
                  .Codigo = "Cod_Tipo_Revestimento",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "Cod_Tipo_Revestimento",
                  .Foco_Alteracao = "Cod_Tipo_Revestimento",
                  .Foco_Teclas = "Cod_Tipo_Revestimento",
                  .Modulo = "SCQ"})
{
    // Codes are typed in capitals, so the same code does not enter in two spellings that differ
    // only by case.
    edtCodigo->setCharCase(vx::CharCase::Upper);
    vx::FieldForm &form = Formulario_Membro();
    // Finds the fields already declared through Campos, so the boxes bind to them instead of
    // declaring them again.
    auto campo = [this](const char *nome) { return cdsCadastro.fieldByName(QString::fromLatin1(nome)); };
    dbcalcVlr_Ensaio_Individual = form.calc(campo("Vlr_Ensaio_Individual"));
    dbcalcVlr_Medio_Ensaio_Triplo = form.calc(campo("Vlr_Medio_Ensaio_Triplo"));
    for (vx::DBCalcEdit *valor : {dbcalcVlr_Ensaio_Individual, dbcalcVlr_Medio_Ensaio_Triplo}) {
        valor->setDisplayFormat(QStringLiteral("0.##"));
        valor->setDotAsComma(true); // the thousands key types the decimal separator
    }
    // The base made no control for these fields, so it has to be told which box belongs to which
    // field name.
    Registrar_Controle(QStringLiteral("Vlr_Ensaio_Individual"), dbcalcVlr_Ensaio_Individual);
    Registrar_Controle(QStringLiteral("Vlr_Medio_Ensaio_Triplo"), dbcalcVlr_Medio_Ensaio_Triplo);
    Abrir();
}

void registerWindows_UfrmCQ_Tipo_Revestimento()
{
    vx::registerWindow<TfrmCQ_Tipo_Revestimento>(QStringLiteral("TfrmCQ_Tipo_Revestimento"));
}
