/*
 * Maintains the extra percentage of each material quality within a product group. The row stores
 * only the quality's number, so this class adds a read-only description and a search button to the
 * base form. The description is refreshed from two places: a query whenever the current row
 * changes, and the search result when the user picks a quality.
 */
#include "client/sales/UfrmVD_Cotacao_Extras_Qualidade.h"

#include "client/sales/Cotacao_Parametros.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>

// Both columns marked TControle_Campo::Nenhum get their controls in the body below. For the
// percentage, only the field definition of Campo_Percentual is reused, with its own display
// format.
TfrmVD_Cotacao_Extras_Qualidade::TfrmVD_Cotacao_Extras_Qualidade(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Extras_Qualidade",
                  .Titulo = "Cadastro de Percentuais Extras por Qualidade",
                  .Tabela = "VD_Cotacao_Extras_Qualidade",
                  .Campos = {Campo_Empresa_Cotacao(), Campo_Grupo_Cotacao(),
                             {{"ID_Qualidade_Material", "Qualidade", vx::FieldType::Integer, 0, vx::Required},
                              TControle_Campo::Nenhum, {}, {}, true},
                             {Campo_Percentual("Percentual_Extra_Qualidade", "Percentual Extra (Qualidade)").Campo,
                              TControle_Campo::Nenhum, QStringLiteral("0.00")}},
                  .Sentenca = "Select * From VD_Cotacao_Extras_Qualidade Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    vx::FieldForm &form = Formulario_Membro();
    auto linha = form.layout().row();
    edtDescricao_Qualidade = linha.field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtDescricao_Qualidade"));
    // Typing here would not change the row, since the text belongs to no column of the table; the
    // number is set through the search button.
    edtDescricao_Qualidade->setReadOnly(true);
    edtDescricao_Qualidade->setMinimumWidth(320);
    btnProcura_Qualidade = linha.add<QToolButton>(QStringLiteral("btnProcura_Qualidade"), nullptr, QStringLiteral("Procurar Qualidade"));
    btnProcura_Qualidade->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Qualidade, [this] { btnProcura_QualidadeClick(); });
    linha.stretch();
    // The button stands in as the quality column's control, so the base handles it together with
    // the controls it made itself.
    Registrar_Controle(QStringLiteral("ID_Qualidade_Material"), btnProcura_Qualidade);
    Registrar_Controle(QStringLiteral("Percentual_Extra_Qualidade"),
                       form.calc(cdsCadastro.fieldByName(QStringLiteral("Percentual_Extra_Qualidade"))));
    // Must stay last: opening can trigger cdsCadastroAfterScroll, which writes to
    // edtDescricao_Qualidade and needs it to exist.
    Abrir();
}

void TfrmVD_Cotacao_Extras_Qualidade::cdsCadastroAfterScroll()
{
    TfrmCE_Cadastro_Codigo::cdsCadastroAfterScroll();
    const vx::Field *qualidade = cdsCadastro.fieldByName(QStringLiteral("ID_Qualidade_Material"));
    // A row without a quality, such as one just being added, must not keep showing the previous
    // row's description.
    if (qualidade->isNull()) {
        edtDescricao_Qualidade->clear();
        return;
    }
    edtDescricao_Qualidade->setText(Select_Generico_Valor_SVD(
        QStringLiteral("Select Descricao_Qualidade_Material From CQ_Qualidade_Material Where ID_Qualidade_Material = ")
        + vx::sqlNumber(qualidade->asInteger())));
}

void TfrmVD_Cotacao_Extras_Qualidade::btnProcura_QualidadeClick()
{
    // The search is limited to the group in the row at this moment, so the group has to be chosen
    // first.
    const Qualidade_Escolhida escolha =
        Procurar_Qualidade_do_Grupo(this, int(cdsCadastro.fieldByName(QStringLiteral("ID_Grupo_Produto"))->asInteger()));
    vx::Field *campo = cdsCadastro.fieldByName(QStringLiteral("ID_Qualidade_Material"));
    // A result of 12 is stored as 12, while 0 leaves the column null, never a zero that would pass
    // for a quality number.
    if (escolha.ID_Qualidade_Material > 0)
        campo->setAsInteger(escolha.ID_Qualidade_Material);
    else
        campo->clear();
    // Set directly because changing a field does not move to another row, so the scroll handler
    // would not refresh it.
    edtDescricao_Qualidade->setText(escolha.Descricao);
}

void registerWindows_UfrmVD_Cotacao_Extras_Qualidade()
{
    vx::registerWindow<TfrmVD_Cotacao_Extras_Qualidade>(QStringLiteral("TfrmVD_Cotacao_Extras_Qualidade"));
}
