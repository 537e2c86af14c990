/*
 * Offers a company's by-products for multiple selection and returns the chosen ones. FormShow
 * takes the products already chosen by the caller and excludes them from the select. The toolbar
 * button marks the return as wanted and accepts; done then gathers the selected rows through
 * Sucatas_Escolhidas and publishes them as properties. Closing by another route publishes an empty
 * list.
 */
#include "client/production/UfrmPR_Sucatas.h"

#include "client/production/Producao_Lista.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>

TfrmPR_Sucatas::TfrmPR_Sucatas(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Sucatas"));
    setWindowTitle(QStringLiteral("Subprodutos do Processo de Produção (Sucatas)"));
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    ToolButton5 = bar.button(QStringLiteral("ToolButton5"), QStringLiteral("incluir_subprodutos"),
                             QStringLiteral("Incluir Subprodutos Selecionados"), [this] { ToolButton5Click(); });
    auto form = Formulario(cdsCE_Produto);
    form.field({"ID_Produto", "Cód.", vx::FieldType::Integer, 0, vx::ReadOnly});
    form.field({"Descricao_Produto", "Descrição", vx::FieldType::String});
    Mostrar_Somente_a_Lista(*this);
    // Sucatas_Escolhidas reads the grid's selection, so several products can be returned at once
    // only with this on.
    DBGPadrao->setMultiSelect(true);
    resize(560, 420);
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"),
                   QStringLiteral("Select A.ID_Produto, A.Descricao_Produto From CE_Produto A Where A.ID_Produto = 0"));
}

void TfrmPR_Sucatas::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The vector is replaced only when the property is present; otherwise what a direct caller put
    // in the field stays.
    if (const QVariant v = vx::takeProperty(this, "Vetor_Sucatas_Selecionadas"); v.isValid()) {
        Vetor_Sucatas_Selecionadas.clear();
        for (const QVariant &item : v.toList()) {
            const QVariantMap mapa = item.toMap();
            // An item that yields no map is taken as a plain id: 15 becomes product 15 with a
            // blank description. A map supplies both values.
            Vetor_Sucatas_Selecionadas.push_back(mapa.isEmpty() ? TSucata{item.toInt(), QString()}
                                                                : TSucata{mapa.value(QStringLiteral("ID_Produto")).toInt(),
                                                                          mapa.value(QStringLiteral("Descr_Subproduto")).toString()});
        }
    }
    // The description comes in the same select rather than one more select per row.
    QString sql = QStringLiteral("Select A.ID_Produto, A.Descricao_Produto From CE_Produto A, CE_Tipo_Produto B"
                                 " Where B.ID_Tipo_Produto = A.ID_Tipo_Produto and A.ID_Empresa = %1 and B.ID_Grupo_Produto = 6"
                                 " and A.Produto_Disponivel = 'S' and B.ID_SubGrupo_Produto <> 9")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    // Skipped for an empty vector because Not In () is not valid SQL. Products 3 and 8 give Not In
    // (3, 8).
    if (!Vetor_Sucatas_Selecionadas.empty()) {
        QStringList ids;
        for (const TSucata &s : Vetor_Sucatas_Selecionadas)
            ids << vx::sqlNumber(s.ID_Produto);
        sql += QStringLiteral(" and A.ID_Produto Not In (%1)").arg(ids.join(QStringLiteral(", ")));
    }
    Sentenca_SQL_Padrao = sql;
    Sentenca_SQL_Atual = sql;
    Reabrir_Tabela(cdsCE_Produto, sql);
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmPR_Sucatas::FormKeyDown(QKeyEvent &Key)
{
    if (Key.key() == Qt::Key_Escape && Key.modifiers() == Qt::NoModifier) {
        Key.accept();
        reject();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

// Reading a selected row means moving the dataset to it, so the current position is saved first
// and restored at the end. The early return covers a closed or empty dataset, which has no row to
// go back to.
TVetor_Sucatas_Selecionadas TfrmPR_Sucatas::Sucatas_Escolhidas()
{
    TVetor_Sucatas_Selecionadas escolhidas;
    vx::ClientDataSet &ds = cdsCE_Produto;
    if (!ds.active() || ds.isEmpty())
        return escolhidas;
    const vx::Bookmark atual = ds.bookmark();
    for (const vx::Bookmark b : DBGPadrao->selectedBookmarks()) {
        ds.gotoBookmark(b);
        escolhidas.push_back({int(ds.fieldByName(QStringLiteral("ID_Produto"))->asInteger()),
                              ds.fieldByName(QStringLiteral("Descricao_Produto"))->asString()});
    }
    ds.gotoBookmark(atual);
    return escolhidas;
}

void TfrmPR_Sucatas::ToolButton5Click()
{
    // With no row selected the window stays open and the flag stays false.
    if (!cdsCE_Produto.active() || cdsCE_Produto.isEmpty() || DBGPadrao->selectedBookmarks().empty())
        return;
    // Set before accept, since done collects the rows only when it finds this flag true.
    Retorno_Acionado = true;
    accept();
}

// Collects the rows before the base class closes the window, while the grid still holds its
// selection. Each row becomes a map with the same two keys that FormShow reads, so the output can
// serve as input to a later opening.
void TfrmPR_Sucatas::done(int result)
{
    QVariantList escolhidas;
    if (Retorno_Acionado)
        for (const TSucata &s : Sucatas_Escolhidas())
            escolhidas << QVariantMap{{QStringLiteral("ID_Produto"), s.ID_Produto}, {QStringLiteral("Descr_Subproduto"), s.Descr_Subproduto}};
    setProperty("Retorno_Acionado", Retorno_Acionado);
    setProperty("Sucatas_Selecionadas", escolhidas);
    TfrmPadraoCadastro::done(result);
}

void registerWindows_UfrmPR_Sucatas()
{
    vx::registerWindow<TfrmPR_Sucatas>(QStringLiteral("TfrmPR_Sucatas"));
}
