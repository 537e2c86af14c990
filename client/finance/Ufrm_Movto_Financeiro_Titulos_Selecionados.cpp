/*
 * Shows the titles that a movement settles or reactivates under one kind of line, and lets them be
 * added, revalued or removed. FormShow must run first: it takes the ids from the opener, turns the
 * kind into a list of title species and then loads the grid with both. The filter fields do not
 * narrow that grid; they build the query handed to a selection window, which gives back the
 * command that puts the chosen titles in the movement. Adding, changing and removing each end in a
 * command to the server followed by a reload, so the rows come from the database and are not
 * edited in place.
 */
#include "client/finance/Ufrm_Movto_Financeiro_Titulos_Selecionados.h"

#include "client/finance/Movimento_Financeiro.h"
#include "client/finance/UfrmAltera_Vlrs_Titulo_em_Movimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;
namespace Especie = vx::domain::Especie_Titulo;

// Ties a kind of movement line to its window caption and to the title species it may handle. The
// initializer_list does not own its numbers; they live as long as kModos because the table is
// brace-initialised in place, so a Modo built elsewhere and kept needs the same care.
struct Modo {
    int kind;
    // UTF-8 bytes, which FormShow decodes with fromUtf8; reading them as Latin-1 would spoil the
    // accents.
    const char *titulo;
    std::initializer_list<int> especies;
};

// One entry per kind. The loop in FormShow does not stop at the first match, so a second entry for
// the same kind would replace the caption and add its species to the first one's.
const Modo kModos[] = {
    {Kind::Baixa_Titulos_a_Receber, "Títulos em Aberto - Contas à Receber",
     {Especie::Duplicata_a_Receber, Especie::Cheque_a_Receber, Especie::Duplicata_de_Terceiros}},
    {Kind::Baixa_Titulos_a_Pagar, "Títulos em Aberto - Contas à Pagar", {Especie::Titulo_a_Pagar}},
    {Kind::Baixa_Aviso_Debito, "Baixa de Aviso de Débito", {Especie::Aviso_de_Debito}},
    {Kind::Baixa_Aviso_Credito, "Baixa de Aviso de Crédito", {Especie::Aviso_de_Credito}},
    {Kind::Reativacao_Titulos_a_Receber, "Reativação de Títulos à Receber - Baixados contra os Cheques à serem Liquidados",
     {Especie::Duplicata_a_Receber}},
};

// The groups whose titles may be settled by hand: the wallet and the collection accounts.
const char *const kGrupos_Ofertados = "1, 3, 4, 9, 10, 11";

// The third party shown for a title: its collecting one when it has one.
const QString kTerceiro_Exibido = QStringLiteral("Case When C.ID_Terceiro Is Null Then P.%1 Else C.%1 End");

const QString kMovimento_Finalizado = QStringLiteral("Movimento já Finalizado, Alterações Não Permitidas");

} // namespace

// Builds the controls and declares the columns without reading data; what depends on the movement
// waits for FormShow, when the ids are known.
Tfrm_Movto_Financeiro_Titulos_Selecionados::Tfrm_Movto_Financeiro_Titulos_Selecionados(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_Titulos_Selecionados"));
    setWindowTitle(QStringLiteral("Títulos em Aberto - Contas à Receber"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 560);
    using FT = vx::FieldType;
    cdsTitulos_em_Movimento.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item_Titulo"));
    // These names must match the columns and aliases selected in Carregar_Titulos_em_Movimento.
    // Numero_Titulo has 11 characters: 8 of the number, a slash and 2 of the parcel, as in
    // 00000123/01. The three hidden ids are not for display; the handlers read them through
    // Inteiro to address the row in commands.
    vx::declareFields(cdsTitulos_em_Movimento,
                      {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 60}, {"Nome_Fantasia", "Terceiro", FT::String, 60},
                       {"Numero_Titulo", "Título", FT::String, 11}, {"Numero_Documento", "Nº Documento", FT::Integer},
                       {"Data_Vencimento", "Vencimento", FT::DateTime}, {"Titulo_Saldo", "Saldo", FT::BCD},
                       {"Titulo_Valor_Pago", "Vlr. Pagto", FT::BCD}, {"Juros_Valor_Pago", "Juros Pago", FT::BCD},
                       {"Multa_Valor_Pago", "Multa Paga", FT::BCD}, {"Abatimento_Valor", "Abatimento", FT::BCD},
                       {"Descr_Conta_Grupo", "Grupo Conta", FT::String, 60}, {"Descr_Conta", "Conta", FT::String, 60},
                       {"Data_Emissao", "Emissão", FT::DateTime}, {"Titulo_Valor", "Vlr. Nominal", FT::BCD},
                       {"ID_Movimento", "ID_Movimento", FT::Integer, 0, vx::Hidden},
                       {"ID_Movimento_Item", "ID_Movimento_Item", FT::Integer, 0, vx::Hidden},
                       {"ID_Titulo", "ID_Titulo", FT::Integer, 0, vx::Hidden}});
    // The formats are set on fields found by name, so this has to come after declareFields.
    for (const char *valor : {"Titulo_Saldo", "Titulo_Valor_Pago", "Juros_Valor_Pago", "Multa_Valor_Pago", "Abatimento_Valor", "Titulo_Valor"})
        cdsTitulos_em_Movimento.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("0.00"));
    for (const char *data : {"Data_Vencimento", "Data_Emissao"})
        cdsTitulos_em_Movimento.fieldByName(QString::fromLatin1(data))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsTitulos_em_Movimento.setDataSet(&cdsTitulos_em_Movimento);
    // Typing in the grid must not put the dataset in edit mode: paid amounts change through the
    // "Alterar Valores" dialog and its command.
    dsTitulos_em_Movimento.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto filtro = form.group(QStringLiteral("gbFiltro"), QStringLiteral("Filtro"));
    auto l1 = filtro.row();
    dblkpEmpresa = l1.field(QStringLiteral("Empresa"), QStringLiteral("dblkpEmpresa"), new vx::DBLookupComboBox);
    // The list shows the trade name but the key is ID_Empresa, which is what the filter query
    // compares with T.ID_Empresa.
    dblkpEmpresa->setListSource(&cdsEmpresa);
    dblkpEmpresa->setLookupField(QStringLiteral("ID_Empresa"));
    dblkpEmpresa->setLookupDisplay(QStringLiteral("Nome_Fantasia_Empresa"));
    edtNumero_Titulo = l1.field<QLineEdit>(QStringLiteral("Título"), QStringLiteral("edtNumero_Titulo"));
    // At most 8 digits, the width to which the query pads the number before comparing it.
    edtNumero_Titulo->setValidator(new QIntValidator(0, 99999999, edtNumero_Titulo));
    edtNumero_Titulo->setPlaceholderText(QStringLiteral("00000000"));
    edtParcela_Titulo = l1.field<QLineEdit>(QStringLiteral("/ Parc."), QStringLiteral("edtParcela_Titulo"));
    edtParcela_Titulo->setValidator(new QIntValidator(0, 99, edtParcela_Titulo));
    edtParcela_Titulo->setPlaceholderText(QStringLiteral("00"));
    edtTerceiro = l1.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    // Filled by the search button alone, so the name shown and the CNPJ_CPF kept for the query
    // stay a pair.
    edtTerceiro->setReadOnly(true);
    btnProcura_Terceiro = l1.button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(); });
    l1.stretch();
    auto l2 = filtro.row();
    edtNumero_Documento = l2.field<QLineEdit>(QStringLiteral("Nº Documento"), QStringLiteral("edtNumero_Documento"));
    // The upper bound is the largest 32-bit signed integer, which is also the highest limit a
    // QIntValidator can hold.
    edtNumero_Documento->setValidator(new QIntValidator(0, 2147483647, edtNumero_Documento));
    dblkpEspecie_Titulo = l2.field(QStringLiteral("Espécie"), QStringLiteral("dblkpEspecie_Titulo"), new vx::DBLookupComboBox);
    dblkpEspecie_Titulo->setListSource(&cdsEspecie_Titulo);
    dblkpEspecie_Titulo->setLookupField(QStringLiteral("ID_Especie_Titulo"));
    dblkpEspecie_Titulo->setLookupDisplay(QStringLiteral("Descr_Especie_Titulo"));
    edtSerie = l2.field<QLineEdit>(QStringLiteral("Série"), QStringLiteral("edtSerie"));
    l2.stretch();
    auto l3 = filtro.row();
    edtEmissao_Inicial = l3.field(QStringLiteral("Emissão"), QStringLiteral("edtEmissao_Inicial"), new vx::DBDateEdit);
    edtEmissao_Final = l3.field(QStringLiteral("a"), QStringLiteral("edtEmissao_Final"), new vx::DBDateEdit);
    edtVencimento_Inicial = l3.field(QStringLiteral("Vencimento"), QStringLiteral("edtVencimento_Inicial"), new vx::DBDateEdit);
    edtVencimento_Final = l3.field(QStringLiteral("a"), QStringLiteral("edtVencimento_Final"), new vx::DBDateEdit);
    l3.stretch();
    btnFiltrar = l3.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    lblMensagem_Reativacao_de_Titulos = form.label(
        QStringLiteral("lblMensagem_Reativacao_de_Titulos"),
        QStringLiteral("Os títulos filtrados abaixo são somente os que foram baixados durante a inclusão dos cheques selecionados."));
    // Hidden until FormShow knows whether the kind is the reactivation one.
    lblMensagem_Reativacao_de_Titulos->hide();

    DBGTitulos = form.add(QStringLiteral("DBGTitulos"), new vx::DBGrid(&dsTitulos_em_Movimento), QString());
    DBGTitulos->setReadOnly(true);
    // Several rows may be marked because btnExcluirClick removes the whole selection in one
    // command.
    DBGTitulos->setMultiSelect(true);
    DBGTitulos->onTitleClick = [this](vx::Field *f) { DBGTitulosTitleClick(f); };
    pmTitulos = vx::named(new QMenu(this), QStringLiteral("pmTitulos"));
    mniAlterar_Valores = pmTitulos->addAction(QStringLiteral("Alterar Valores"));
    mniAlterar_Valores->setObjectName(QStringLiteral("mniAlterar_Valores"));
    QObject::connect(mniAlterar_Valores, &QAction::triggered, this, [this] { vx::guarded([this] { mniAlterar_ValoresClick(); }); });
    DBGTitulos->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, so it is mapped through the viewport; mapping it
    // through the grid itself would shift the menu by the size of the headers.
    QObject::connect(DBGTitulos, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { pmTitulos->popup(DBGTitulos->viewport()->mapToGlobal(p)); });
    auto acoes = form.row();
    acoes.stretch();
    btnExcluir = acoes.button(QStringLiteral("btnExcluir"), QStringLiteral("Excluir Itens Selecionados"), [this] { btnExcluirClick(); });
}

void Tfrm_Movto_Financeiro_Titulos_Selecionados::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Loading again then would reset the chosen species and the sort order.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// ---- Opening and the rows

void Tfrm_Movto_Financeiro_Titulos_Selecionados::FormShow()
{
    // The opener leaves these values as properties under the same names, the way btnFiltrarClick
    // does for the window it opens. They are read before anything else because the caption, the
    // species and both queries below depend on them.
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento", ID_Tipo_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
    vx::takeProperty(this, "Apenas_Visualizar_Lancamentos", Apenas_Visualizar_Lancamentos);
    QStringList especies;
    // Collects the species of the current kind. For Baixa_Titulos_a_Receber that gives three
    // codes, later joined as "a, b, c" for use inside an SQL "in (...)".
    for (const Modo &m : kModos)
        if (m.kind == ID_Tipo_Movimento_Item) {
            setWindowTitle(QString::fromUtf8(m.titulo));
            for (int e : m.especies)
                especies << QString::number(e);
        }
    // A kind without an entry in kModos still needs one value, since "in ()" is not valid SQL. The
    // caption then stays as the constructor set it.
    if (especies.isEmpty())
        especies << QStringLiteral("0");
    ID_Grupo_Especie_Titulo = especies.join(QStringLiteral(", "));
    lblMensagem_Reativacao_de_Titulos->setVisible(Reativacao());
    Abrir_Empresas_do_Grupo(cdsEmpresa, dblkpEmpresa);
    Abrir_Tabela(cdsEspecie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select *  From FI_Especie_Titulo  Where ID_Especie_Titulo in (%1)  Order By ID_Especie_Titulo").arg(ID_Grupo_Especie_Titulo));
    // Preselects the first species in code order: the filter query compares with a single species,
    // and an empty choice would be sent as 0.
    if (!cdsEspecie_Titulo.isEmpty()) {
        cdsEspecie_Titulo.first();
        dblkpEspecie_Titulo->setKeyValue(cdsEspecie_Titulo.fieldByName(QStringLiteral("ID_Especie_Titulo"))->value());
    }
    // Comes last because the load uses both the ids and ID_Grupo_Especie_Titulo.
    Carregar_Titulos_em_Movimento();
}

// Rereads the titles of the movement and then sets which controls may be used. It runs on opening
// and after the commands sent by the other handlers, so it is the one place where the grid is
// filled.
void Tfrm_Movto_Financeiro_Titulos_Selecionados::Carregar_Titulos_em_Movimento()
{
    // Without a movement number there is nothing to list; the dataset and the enabled state of the
    // controls stay as they were.
    if (ID_Movimento <= 0)
        return;
    // One row per title, its paid parts summed over its lines of the kind; the account shown is
    // that of its first line (the principal's when it has one).
    const QString soma = QStringLiteral("(Select Sum(Y.%1) From FI_Movimento_Item_Titulo Y, FI_Movimento_Item Z  Where Y.ID_Movimento = X.ID_Movimento"
                                        "    and Y.ID_Titulo = X.ID_Titulo    and Z.ID_Movimento = Y.ID_Movimento    and Z.ID_Movimento_Item = Y.ID_Movimento_Item"
                                        "    and Z.ID_Tipo_Movimento_Item = I.ID_Tipo_Movimento_Item) as %1");
    const QString sentenca =
        QStringLiteral("Select E.Nome_Fantasia_Empresa, %1 as Nome_Fantasia, T.FI_Numero_Titulo + '/' + T.FI_Parcela_Titulo as Numero_Titulo,"
                       "  T.Numero_Documento, T.Data_Vencimento, T.Titulo_Saldo, %2, %3, %4, %5, G.Descr_Conta_Grupo, K.Descr_Conta, T.Data_Emissao,"
                       "  T.Titulo_Valor, X.ID_Movimento, X.ID_Movimento_Item, X.ID_Titulo"
                       "  From FI_Movimento_Item_Titulo X"
                       "  Inner Join FI_Movimento_Item I On I.ID_Movimento = X.ID_Movimento and I.ID_Movimento_Item = X.ID_Movimento_Item"
                       "  Inner Join FI_Titulo T On T.ID_Titulo = X.ID_Titulo"
                       "  Inner Join FI_Conta K On K.ID_Empresa = I.ID_Empresa and K.ID_Conta = I.ID_Conta"
                       "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                       "  Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
                       "  Inner Join PG_Terceiro P On P.ID_Terceiro = T.ID_Terceiro"
                       "  Left Join PG_Terceiro C On C.ID_Terceiro = T.ID_Terceiro_Cobranca"
                       "  Where X.ID_Movimento = %6    and I.ID_Tipo_Movimento_Item = %7    and T.ID_Especie_Titulo in (%8)"
                       "    and X.ID_Movimento_Item = (Select Min(W.ID_Movimento_Item) From FI_Movimento_Item_Titulo W, FI_Movimento_Item V"
                       "      Where W.ID_Movimento = X.ID_Movimento    and W.ID_Titulo = X.ID_Titulo    and V.ID_Movimento = W.ID_Movimento"
                       "      and V.ID_Movimento_Item = W.ID_Movimento_Item    and V.ID_Tipo_Movimento_Item = I.ID_Tipo_Movimento_Item)"
                       "  Order By X.ID_Movimento_Item")
            .arg(kTerceiro_Exibido.arg(QStringLiteral("Nome_Fantasia")), soma.arg(QStringLiteral("Titulo_Valor_Pago")),
                 soma.arg(QStringLiteral("Juros_Valor_Pago")), soma.arg(QStringLiteral("Multa_Valor_Pago")), soma.arg(QStringLiteral("Abatimento_Valor")),
                 vx::sqlNumber(ID_Movimento), vx::sqlNumber(ID_Tipo_Movimento_Item), ID_Grupo_Especie_Titulo);
    // Forgets the last header click and drops the index before reopening, so the rows come in the
    // order of the query and the next click on a header starts ascending again.
    Campo_Ordenado_Anterior.clear();
    Ordenacao_Descendente = false;
    cdsTitulos_em_Movimento.setIndexFieldNames(QString());
    Reabrir_Tabela(cdsTitulos_em_Movimento, sentenca);
    // Removing needs at least one row as well as permission to edit, so this is worked out again
    // after every load.
    btnExcluir->setEnabled(!Apenas_Visualizar_Lancamentos && !cdsTitulos_em_Movimento.isEmpty());
    // In view-only mode the filter is closed too, because its result is a command that adds
    // titles. The "Alterar Valores" action is not in this list and makes its own check.
    for (QWidget *w : std::initializer_list<QWidget *>{btnFiltrar, dblkpEmpresa, edtNumero_Titulo, edtParcela_Titulo, btnProcura_Terceiro,
                                                       dblkpEspecie_Titulo, edtSerie, edtNumero_Documento, edtEmissao_Inicial, edtEmissao_Final,
                                                       edtVencimento_Inicial, edtVencimento_Final})
        w->setEnabled(!Apenas_Visualizar_Lancamentos);
}

// Sorts the loaded rows by the clicked column in the client, with no new query.
void Tfrm_Movto_Financeiro_Titulos_Selecionados::DBGTitulosTitleClick(vx::Field *Campo)
{
    if (!Campo)
        return;
    const QString nome = Campo->fieldName();
    // Descending applies when the same column is clicked again and the last order was ascending.
    // Three clicks on Data_Vencimento give ascending, descending, ascending; a click on another
    // column starts ascending.
    const bool descendente = nome == Campo_Ordenado_Anterior && !Ordenacao_Descendente;
    cdsTitulos_em_Movimento.setIndexFieldNames(descendente ? nome + QStringLiteral(" DESC") : nome);
    Campo_Ordenado_Anterior = nome;
    Ordenacao_Descendente = descendente;
}

// ---- The filter

void Tfrm_Movto_Financeiro_Titulos_Selecionados::btnProcura_TerceiroClick()
{
    // Stays 0 unless the search window leaves an id in ID_Terceiro_Selecionado; 0 means no choice.
    qint64 terceiro = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {},
                                        [&](QWidget &janela) { terceiro = janela.property("ID_Terceiro_Selecionado").toLongLong(); });
    // Cleared before the choice is examined, so leaving the search without choosing is also the
    // way to remove the third party from the filter.
    CNPJ_CPF_do_Terceiro_Selecionado.clear();
    edtTerceiro->clear();
    if (terceiro <= 0)
        return;
    const QStringList linha =
        Select_Generico_Linha_SFI(QStringLiteral("Select CNPJ_CPF, Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(terceiro));
    // The row must bring both columns; otherwise the filter stays without a third party, as
    // cleared above.
    if (linha.size() < 2)
        return;
    CNPJ_CPF_do_Terceiro_Selecionado = linha.at(0).trimmed();
    edtTerceiro->setText(linha.at(1).trimmed());
}

// Builds the query for the selection window in stages: the fixed part, the extra condition of a
// reactivation and then one condition for each filter field that is filled in. It runs nothing, so
// the text can be handed over as a property.
QString Tfrm_Movto_Financeiro_Titulos_Selecionados::Sentenca_dos_Titulos_em_Aberto() const
{
    QString status = QString::number(vx::domain::Status_Titulo::Ativo);
    // The final "not Exists" leaves out titles already on a line of an unfinished movement, this
    // one included while it is unfinished, so that the same title is not offered twice before its
    // balance is updated.
    QString s = QStringLiteral("Select E.Nome_Fantasia_Empresa, %1 as Nome_Fantasia, T.FI_Numero_Titulo + '/' + T.FI_Parcela_Titulo as Numero_Titulo,"
                               "  T.Numero_Documento, T.Data_Emissao, T.Data_Vencimento, T.Titulo_Valor, T.Titulo_Saldo, T.Juros_Saldo, T.Multa_Saldo,"
                               "  S.Descr_Especie_Titulo, EC.Nome_Fantasia_Empresa as Nome_Fantasia_Empresa_Conta, K.Descr_Conta, T.ID_Titulo,"
                               "  T.ID_Empresa_Conta, T.ID_Conta, P.CNPJ_CPF"
                               "  From FI_Titulo T"
                               "  Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
                               "  Inner Join PG_Empresa EC On EC.ID_Empresa = T.ID_Empresa_Conta"
                               "  Inner Join FI_Conta K On K.ID_Empresa = T.ID_Empresa_Conta and K.ID_Conta = T.ID_Conta"
                               "  Inner Join FI_Especie_Titulo S On S.ID_Especie_Titulo = T.ID_Especie_Titulo"
                               "  Inner Join PG_Terceiro P On P.ID_Terceiro = T.ID_Terceiro"
                               "  Left Join PG_Terceiro C On C.ID_Terceiro = T.ID_Terceiro_Cobranca"
                               "  Where T.ID_Status_Titulo in (%2)    and T.ID_Especie_Titulo = %3    and T.ID_Empresa = %4"
                               "    and K.ID_Conta_Grupo in (%5)"
                               "    and not Exists (Select 1 From FI_Movimento_Item_Titulo Y, FI_Movimento M  Where Y.ID_Titulo = T.ID_Titulo"
                               "      and M.ID_Movimento = Y.ID_Movimento    and M.ID_Status_Movimento = %6)");
    // An empty combo becomes 0, which keeps the comparison valid SQL.
    const vx::Value especie = dblkpEspecie_Titulo->keyValue();
    const vx::Value empresa = dblkpEmpresa->keyValue();
    // Titles to be reactivated were settled before, so the settled status is accepted beside the
    // active one. This must happen before the list is put in the query below.
    if (Reativacao())
        status += QStringLiteral(", ") + QString::number(vx::domain::Status_Titulo::Liquidado);
    // Placeholders are filled here, before any typed text is appended. A series containing "%1"
    // would otherwise be taken for a placeholder and replaced.
    s = s.arg(kTerceiro_Exibido.arg(QStringLiteral("Nome_Fantasia")), status, vx::sqlNumber(especie.isNull() ? 0 : especie.toInt()),
              vx::sqlNumber(empresa.isNull() ? 0 : empresa.toInt()), QString::fromLatin1(kGrupos_Ofertados),
              vx::sqlNumber(vx::domain::Status_Movimento::Nao_Finalizado));
    // Narrows a reactivation to receivable duplicates that have a settlement line in the movement
    // returned by Movimento_de_Origem_da_Reativacao, not in the current one. This condition is
    // added to the species chosen in the combo. Its placeholders start again at %1 because they
    // belong to this literal, which is resolved before being appended.
    if (Reativacao())
        s += QStringLiteral("    and T.ID_Especie_Titulo = %1    and Exists (Select 1 From FI_Movimento_Item_Titulo Y, FI_Movimento_Item I"
                            "  Where Y.ID_Movimento = %2    and Y.ID_Titulo = T.ID_Titulo    and I.ID_Movimento = Y.ID_Movimento"
                            "    and I.ID_Movimento_Item = Y.ID_Movimento_Item    and I.ID_Tipo_Movimento_Item = %3)")
                 .arg(vx::sqlNumber(Especie::Duplicata_a_Receber), vx::sqlNumber(Movimento_de_Origem_da_Reativacao(ID_Movimento)),
                      vx::sqlNumber(Kind::Baixa_Titulos_a_Receber));
    // The column is compared as text with leading zeros: 123 is searched as '00000123'. An empty
    // field or a typed zero converts to 0 and adds no condition.
    if (edtNumero_Titulo->text().trimmed().toLongLong() > 0)
        s += QStringLiteral("    and T.FI_Numero_Titulo = ") + vx::sqlText(Preencher_Zeros_Esquerda(edtNumero_Titulo->text().trimmed(), 8));
    // Same rule with two digits: parcel 1 is searched as '01'.
    if (edtParcela_Titulo->text().trimmed().toLongLong() > 0)
        s += QStringLiteral("    and T.FI_Parcela_Titulo = ") + vx::sqlText(Preencher_Zeros_Esquerda(edtParcela_Titulo->text().trimmed(), 2));
    // Compares with the number of the third party shown in the list, so a title with a collecting
    // party is found by that party and not by its original one. The column is right-trimmed
    // because the stored choice was trimmed as well.
    if (!CNPJ_CPF_do_Terceiro_Selecionado.isEmpty())
        s += QStringLiteral("    and RTrim(%1) = %2").arg(kTerceiro_Exibido.arg(QStringLiteral("CNPJ_CPF")), vx::sqlText(CNPJ_CPF_do_Terceiro_Selecionado));
    if (!edtSerie->text().trimmed().isEmpty())
        s += QStringLiteral("    and T.Serie_Documento = ") + vx::sqlText(edtSerie->text().trimmed());
    if (edtNumero_Documento->text().trimmed().toLongLong() > 0)
        s += QStringLiteral("    and T.Numero_Documento = ") + vx::sqlNumber(edtNumero_Documento->text().trimmed().toLongLong());
    // Appends to the query by reference. Each end is optional, so a period may be open on either
    // side.
    const auto periodo = [&](const char *coluna, const vx::DBDateEdit *de, const vx::DBDateEdit *ate) {
        if (!de->isEmpty())
            s += QStringLiteral("    and T.%1 >= %2").arg(QLatin1String(coluna), vx::sqlText(de->date().toString(QStringLiteral("yyyyMMdd"))));
        // The last day is included up to 23:59:59; a bare date would mean midnight and drop titles
        // recorded later that day.
        if (!ate->isEmpty())
            s += QStringLiteral("    and T.%1 <= %2")
                     .arg(QLatin1String(coluna), vx::sqlText(ate->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59")));
    };
    periodo("Data_Emissao", edtEmissao_Inicial, edtEmissao_Final);
    periodo("Data_Vencimento", edtVencimento_Inicial, edtVencimento_Final);
    // The ordering has to be added last, since everything before it extends the Where clause.
    return s + QStringLiteral("  Order By T.Data_Vencimento");
}

// Offers the titles that match the filter and puts the chosen ones in the movement. The selection
// window writes the command; this method sends it and takes up the number that comes back.
void Tfrm_Movto_Financeiro_Titulos_Selecionados::btnFiltrarClick()
{
    // Checked before the selection opens, so the user does not choose titles for a movement that
    // can no longer change.
    if (!Movimento_Aberto()) {
        vx::information(kMovimento_Finalizado);
        return;
    }
    const QString sentenca = Sentenca_dos_Titulos_em_Aberto();
    QString comando;
    // The first callback fills in the window's inputs, the second collects its result. The same
    // movement ids go along so that the window can write its command for this movement and kind.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmSelecao_de_Titulos_em_Aberto"), this,
        [&](QWidget &w) {
            w.setProperty("Sentenca_SQL", sentenca);
            w.setProperty("ID_Movimento", ID_Movimento);
            w.setProperty("ID_Tipo_Movimento", ID_Tipo_Movimento);
            w.setProperty("ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
        },
        [&](QWidget &w) { comando = w.property("XML_Titulos_Selecionados").toString(); });
    // An empty command means that no title was chosen, so nothing is sent and the grid is left
    // alone.
    if (comando.trimmed().isEmpty())
        return;
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, comando);
    // A returned message is shown and the current number is kept. Without one, a positive
    // id_movimento replaces ID_Movimento, and this has to happen before the reload, which lists
    // the titles of that number.
    if (const QString mensagem = Mensagem_de_Retorno(resposta); !mensagem.isEmpty())
        vx::information(mensagem);
    else if (const int movimento = Numero_da_Resposta(resposta, "id_movimento"); movimento > 0)
        ID_Movimento = movimento;
    Carregar_Titulos_em_Movimento();
}

// ---- Changing what is paid and removing lines

void Tfrm_Movto_Financeiro_Titulos_Selecionados::mniAlterar_ValoresClick()
{
    // The menu action stays enabled in view-only mode, so this test is what stops a change.
    if (Apenas_Visualizar_Lancamentos) {
        vx::information(QStringLiteral("Existem Recebimentos/Pagamentos neste Movimento, Permitida Apenas a Visualização dos Lançamentos"));
        return;
    }
    if (!cdsTitulos_em_Movimento.active() || cdsTitulos_em_Movimento.isEmpty())
        return;
    // Reads the current row, where each amount is already the sum over the title's lines of this
    // kind; the dialog therefore starts from the title's totals.
    const auto valor = [this](const char *campo) { return cdsTitulos_em_Movimento.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    const Valores_Pagos_Titulo atuais{valor("Titulo_Valor_Pago"), valor("Juros_Valor_Pago"), valor("Multa_Valor_Pago")};
    TfrmAltera_Vlrs_Titulo_em_Movimento dialogo(this);
    dialogo.Valor_Pagto = atuais.Principal;
    dialogo.Juros = atuais.Juros;
    dialogo.Multa = atuais.Multa;
    // A reactivation reverses a settlement, so the dialog is told to apply its rule on the sign of
    // the amounts.
    dialogo.Permitir_Somente_Valores_Negativos_devido_ao_Processo_de_Reativacao_de_Titulos_a_Receber = Reativacao();
    vx::showModal(dialogo);
    // The order of the braces is principal, interest, fine, the same as in "atuais"; swapping two
    // would compare and send the wrong amounts.
    const Valores_Pagos_Titulo novos{dialogo.Valor_Pagto, dialogo.Juros, dialogo.Multa};
    // Nothing is sent when the dialog was not confirmed or when the amounts are the same as
    // before.
    if (!dialogo.Atualizar_Valores || !Valores_Pagos_Diferentes(atuais, novos))
        return;
    // The ids come from the row that is still current after the dialog. Its ID_Movimento_Item is
    // the title's first line of this kind, as the load selected it.
    Executar_Comando(Enviar_Comando_SFI, Comando_Alterar_Valores_Titulo(Inteiro("ID_Movimento"), Inteiro("ID_Movimento_Item"), Inteiro("ID_Titulo"), novos));
    Carregar_Titulos_em_Movimento();
}

// Gathers the lines of the marked titles in a single command and sends it once, after the user
// confirms.
void Tfrm_Movto_Financeiro_Titulos_Selecionados::btnExcluirClick()
{
    if (!Movimento_Aberto()) {
        vx::information(QStringLiteral("Movimento já Finalizado, alterações não permitidas"));
        return;
    }
    // The grid is asked for its marks only when the dataset is open and has rows; in other cases
    // an empty list leads to the same message as no selection.
    const std::vector<vx::Bookmark> marcados =
        cdsTitulos_em_Movimento.active() && !cdsTitulos_em_Movimento.isEmpty() ? DBGTitulos->selectedBookmarks() : std::vector<vx::Bookmark>();
    if (marcados.empty()) {
        vx::information(QStringLiteral("Selecione os itens a serem excluídos!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir os itens selecionados?")))
        return;
    QDomDocument comando = Comando_Excluir_Movimento(ID_Movimento);
    for (const vx::Bookmark marca : marcados) {
        // Inteiro reads the current row, so the cursor must be moved to each mark before its title
        // is taken.
        cdsTitulos_em_Movimento.gotoBookmark(marca);
        const int titulo = Inteiro("ID_Titulo");
        // Every line the title has of this kind goes with it (its interest and fine too).
        const QString linhas = Select_Generico_XML(
            QStringLiteral("Select X.ID_Movimento_Item  From FI_Movimento_Item_Titulo X, FI_Movimento_Item I  Where X.ID_Movimento = %1"
                           "    and X.ID_Titulo = %2    and I.ID_Movimento = X.ID_Movimento    and I.ID_Movimento_Item = X.ID_Movimento_Item"
                           "    and I.ID_Tipo_Movimento_Item = %3  Order By X.ID_Movimento_Item")
                .arg(vx::sqlNumber(ID_Movimento), vx::sqlNumber(titulo), vx::sqlNumber(ID_Tipo_Movimento_Item)),
            QStringLiteral("select_generico_sfi"), QStringLiteral("SFI_COM"));
        QDomDocument resposta;
        if (!linhas.isEmpty() && Carregar_XML(resposta, linhas))
            for (QDomElement item = resposta.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
                 item = item.nextSiblingElement(QStringLiteral("item")))
                Adicionar_Item_Exclusao(comando, item.firstChildElement(QStringLiteral("id_movimento_item")).text().trimmed().toInt(),
                                        QStringLiteral("titulo"), QStringLiteral("id_titulo"), titulo);
    }
    Executar_Comando(Enviar_Comando_SFI, comando);
    Carregar_Titulos_em_Movimento();
}

// ---- Private routines

bool Tfrm_Movto_Financeiro_Titulos_Selecionados::Reativacao() const
{
    // This test decides the notice above the grid, the accepted statuses, the link to the original
    // movement and the sign rule of the dialog.
    return ID_Tipo_Movimento_Item == Kind::Reativacao_Titulos_a_Receber;
}

// Asked again on each click instead of being kept from the opening, since a movement may be
// finalised while this window is open.
bool Tfrm_Movto_Financeiro_Titulos_Selecionados::Movimento_Aberto() const
{
    return Movimento_Nao_Finalizado(ID_Movimento);
}

// Integer of a column in the current row, or 0 when the field is missing or null. Callers have to
// place the cursor first.
int Tfrm_Movto_Financeiro_Titulos_Selecionados::Inteiro(const char *Campo) const
{
    const vx::Field *f = cdsTitulos_em_Movimento.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

// Makes the window available by name through the WindowRegistry. It must run before the name is
// used to open it, and the text must match what openers pass.
void registerWindows_Ufrm_Movto_Financeiro_Titulos_Selecionados()
{
    vx::registerWindow<Tfrm_Movto_Financeiro_Titulos_Selecionados>(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"));
}
