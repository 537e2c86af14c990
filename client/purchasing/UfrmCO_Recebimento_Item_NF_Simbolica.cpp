/*
 * Keeps the symbolic invoices of one receipt line in a dataset edited through the standard
 * maintenance form. The constructor builds the fields and opens the dataset on keys 0 and 0;
 * FormShow then takes the real keys and reads the rows again. The dataset events do the linking: a
 * new row gets the line's keys, a post copies the invoice number into the key column, and a scroll
 * refreshes the owner's name. The editors are unlocked by include and alter, and locked again by a
 * successful confirm or by cancel. The base class does the saving itself.
 */
#include "client/purchasing/UfrmCO_Recebimento_Item_NF_Simbolica.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int kNFS_Nota_Fiscal_Simbolica = 126;

QString nfsSentenca(int recebimento, int item)
{
    // The constructor calls this with 0 and 0 to open the dataset before the line is known, and
    // FormShow with the real keys.
    return QStringLiteral("Select *  From CO_Recebimento_Item_NF_Simbolica  Where ID_Recebimento = %1    and ID_Recebimento_Item = %2"
                          "  Order By Nota_Fiscal_Simbolica_Numero")
        .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item));
}

} // namespace

TfrmCO_Recebimento_Item_NF_Simbolica::TfrmCO_Recebimento_Item_NF_Simbolica(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Item_NF_Simbolica"));
    setWindowTitle(QStringLiteral("Nota Fiscal Simbólica"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Recebimento_Item_NF_Simbolica);
    form.field({"ID_Recebimento", "Recebimento", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Recebimento_Item", "Item Recebimento", FT::Integer, 0, vx::Hidden});
    // The key column follows the invoice number (set before each post).
    form.field({"Nota_Fiscal_Simbolica_Numero", "Nota Fiscal Simbólica", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Terceiro", "Terceiro", FT::Integer, 0, vx::Hidden});
    auto nota = form.row();
    auto *serie = nota.edit({"Nota_Fiscal_Serie", "Série", FT::String, 5}, QStringLiteral("dbedtNota_Fiscal_Serie"));
    auto *numero = nota.edit({"Nota_Fiscal_Numero", "Nota Fiscal", FT::Integer, 0, vx::Required}, QStringLiteral("dbedtNota_Fiscal_Numero"));
    auto *item = nota.edit({"Nota_Fiscal_Item", "Item", FT::Integer, 0, vx::Required}, QStringLiteral("dbedtNota_Fiscal_Item"));
    auto *emissao = nota.date({"Data_de_Emissao", "Data Emissão", FT::DateTime, 0, vx::Required}, QStringLiteral("dbdeData_de_Emissao"));
    nota.stretch();
    auto valores = form.row();
    auto *quantidade = valores.calc({"Quantidade", "Quantidde", FT::BCD, 18, vx::Required}, QStringLiteral("dbedtQuantidade"));
    auto *unitario = valores.calc({"Valor_Unitario", "Valor Unitário", FT::BCD, 18, vx::Required}, QStringLiteral("dbedtValor_Unitario"));
    // The user can't type this total; dbedtValor_UnitarioExit fills it in.
    valores.calc({"Valot_Total_NF_Item", "Valor Total NF", FT::BCD, 18, vx::ReadOnly}, QStringLiteral("dbedtValot_Total_NF_Item"));
    valores.stretch();
    auto dono = form.row();
    edtProprietario_Lote = Caixa_de_Nome(dono.layout(), QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"), 360);
    btnProcura_Proprietario_Lote =
        Botao_de_Procura(dono.layout(), QStringLiteral("btnProcura_Proprietario_Lote"), QStringLiteral("Procurar Proprietário do Lote"));
    dono.stretch();
    form.stretch();
    vx::ClientDataSet &ds = cdsCO_Recebimento_Item_NF_Simbolica;
    // Precision and format must agree on the decimals: the quantity has three places and the two
    // values have two, the same two that dbedtValor_UnitarioExit rounds to.
    const std::tuple<const char *, int, int, const char *> casas[] = {{"Quantidade", 18, 3, "###,###,###,0.000"},
                                                                      {"Valor_Unitario", 18, 2, "###,###,###,0.00"},
                                                                      {"Valot_Total_NF_Item", 18, 2, "###,###,###,0.00"}};
    for (const auto &[nome, precisao, escala, formato] : casas) {
        vx::Field *f = ds.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
    }
    // These are the controls that the lock switches as a group. The total and the owner's name are
    // left out, since code fills them and not the user.
    Campos_NF_Simbolica_ = {serie, numero, item, emissao, quantidade, unitario, btnProcura_Proprietario_Lote};
    Habilitar_Campos_NF_Simbolica(false);
    // The keys are read from the public fields at the moment of the insert, so they are those that
    // FormShow took and not the zeros of construction. Third party 0 stands for no owner yet.
    ds.onNewRecord = [this](vx::ClientDataSet &novo) {
        novo.fieldByName(QStringLiteral("ID_Recebimento"))->setAsInteger(ID_Recebimento);
        novo.fieldByName(QStringLiteral("ID_Recebimento_Item"))->setAsInteger(ID_Recebimento_Item);
        novo.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(0);
    };
    // This runs for a changed row as well as for a new one, so correcting the invoice number also
    // moves the row's key.
    ds.beforePost = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("Nota_Fiscal_Simbolica_Numero"))->setValue(d.fieldByName(QStringLiteral("Nota_Fiscal_Numero"))->value());
    };
    // The handler writes to the owner box, so it is assigned after that box exists and before the
    // dataset is opened below.
    ds.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Proprietario(); };
    vx::onFocusOut(unitario, [this] { dbedtValor_UnitarioExit(); });
    vx::onClick(btnProcura_Proprietario_Lote, [this] { btnProcura_Proprietario_LoteClick(); });
    Atalhos_Somente_Habilitados = true;
    btnFiltrar->setVisible(false); // the rows are the line's
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Item_NF_Simbolica"), nfsSentenca(0, 0));
}

void TfrmCO_Recebimento_Item_NF_Simbolica::FormShow()
{
    // The keys are taken first because the query below is built from them.
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::takeProperty(this, "ID_Recebimento_Item", ID_Recebimento_Item);
    TfrmPadraoCadastro::FormShow();
    // Both sentences are replaced, so that neither keeps the query on keys 0 and 0 with which the
    // constructor opened the form.
    Sentenca_SQL_Padrao = Sentenca_SQL_Atual = nfsSentenca(ID_Recebimento, ID_Recebimento_Item);
    Reabrir_Tabela(cdsCO_Recebimento_Item_NF_Simbolica, Sentenca_SQL_Atual);
    // The direct call leaves the owner box right for a line without invoices too, whether or not a
    // scroll event came.
    Mostrar_Proprietario();
}

void TfrmCO_Recebimento_Item_NF_Simbolica::Habilitar_Campos_NF_Simbolica(bool Habilitar)
{
    for (QWidget *w : Campos_NF_Simbolica_)
        w->setEnabled(Habilitar);
}

void TfrmCO_Recebimento_Item_NF_Simbolica::Mostrar_Proprietario()
{
    const vx::ClientDataSet &ds = cdsCO_Recebimento_Item_NF_Simbolica;
    // A closed or empty dataset has no row to read, so it counts as no owner and the box goes
    // blank without a query.
    const int terceiro = ds.active() && !ds.isEmpty() ? int(ds.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()) : 0;
    edtProprietario_Lote->setText(
        terceiro > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(terceiro))
                           .trimmed()
                     : QString());
}

void TfrmCO_Recebimento_Item_NF_Simbolica::btnIncluirClick()
{
    // A user without the behaviour leaves here with the editors still locked and no insert begun.
    if (!frmMain->Verificar_Comportamento_Entidade(kNFS_Nota_Fiscal_Simbolica, false))
        return;
    // Qt gives no focus to a disabled widget, so the editors are enabled before the base class
    // starts the insert.
    Habilitar_Campos_NF_Simbolica(true);
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCO_Recebimento_Item_NF_Simbolica::btnAlterarClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(kNFS_Nota_Fiscal_Simbolica, false))
        return;
    // The order is that of the include: permission, unlock, then the base class.
    Habilitar_Campos_NF_Simbolica(true);
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCO_Recebimento_Item_NF_Simbolica::btnExcluirClick()
{
    // A delete needs no editor, so the lock isn't touched.
    if (frmMain->Verificar_Comportamento_Entidade(kNFS_Nota_Fiscal_Simbolica, false))
        TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmCO_Recebimento_Item_NF_Simbolica::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // A failed save keeps the editors open, so that the user can correct the row and confirm
    // again.
    if (Atualizacao_OK)
        Habilitar_Campos_NF_Simbolica(false);
}

void TfrmCO_Recebimento_Item_NF_Simbolica::btnCancelarClick()
{
    Habilitar_Campos_NF_Simbolica(false);
    TfrmPadraoCadastro::btnCancelarClick();
}

void TfrmCO_Recebimento_Item_NF_Simbolica::dbedtValor_UnitarioExit()
{
    if (!Editando())
        return;
    vx::ClientDataSet &ds = cdsCO_Recebimento_Item_NF_Simbolica;
    vx::Field *total = ds.fieldByName(QStringLiteral("Valot_Total_NF_Item"));
    // The field is read-only for the user, so the mark is lifted for this one write and then put
    // back as it was found.
    const bool somenteLeitura = total->readOnly();
    total->setReadOnly(false);
    // Rounding is half to even at two places: 2.5 x 0.05 = 0.125 becomes 0.12, while 2.5 x 0.15 =
    // 0.375 becomes 0.38.
    total->setAsDecimal((ds.fieldByName(QStringLiteral("Quantidade"))->asDecimal() * ds.fieldByName(QStringLiteral("Valor_Unitario"))->asDecimal())
                            .round(2, vx::Rounding::HalfEven));
    total->setReadOnly(somenteLeitura);
}

// The owner of a line's lot is the lot's; a line without lot takes any third party.
void TfrmCO_Recebimento_Item_NF_Simbolica::btnProcura_Proprietario_LoteClick()
{
    qint64 escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4, 1});
            w.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &w) {
            escolhido = w.property("ID_Terceiro_Selecionado").toLongLong();
            nome = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Outside an edit there is no row to write to, so the choice is dropped.
    if (!Editando())
        return;
    // The line counts as having a lot only with both a series and a number above 0. This is asked
    // of the saved line on the server, as this window doesn't hold the lot.
    const bool comLote = vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                                  "    and ID_Recebimento_Item = %2    and Controle_Lote_Serie_Lote Is Not Null"
                                                                                  "    and Controle_Lote_ID_Lote > 0")
                                                           .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(ID_Recebimento_Item)))
                                             .trimmed(),
                                         0)
                         > 0;
    // A third party other than the lot's owner is turned into 0, so the branch below clears the
    // owner instead of keeping the former one.
    if (comLote && Retornar_Proprietario_Lote_Recebimento(ID_Recebimento, ID_Recebimento_Item) != int(escolhido)) {
        vx::information(QStringLiteral("Terceiro selecionado não é o Proprietário do Lote"));
        escolhido = 0;
    }
    vx::Field *terceiro = cdsCO_Recebimento_Item_NF_Simbolica.fieldByName(QStringLiteral("ID_Terceiro"));
    if (escolhido > 0) {
        // The name comes from the search window along with the ID, which spares the query
        // Mostrar_Proprietario would make.
        terceiro->setAsInteger(escolhido);
        edtProprietario_Lote->setText(nome.trimmed());
    } else {
        terceiro->setAsInteger(0);
        edtProprietario_Lote->clear();
    }
}

void registerWindows_UfrmCO_Recebimento_Item_NF_Simbolica()
{
    // Windows are opened by this text, so it must match the name given to WindowRegistry::open
    // letter for letter.
    vx::registerWindow<TfrmCO_Recebimento_Item_NF_Simbolica>(QStringLiteral("TfrmCO_Recebimento_Item_NF_Simbolica"));
}
