/*
 * Gathers the criteria of the gate report, turns them into one select of the trucks with a
 * recorded exit and hands the rows to the report object. The choice buttons fill ID_Terceiro or
 * ID_Transportadora together with the read-only boxes that show the names. Printing checks the
 * period, stores its end in Data_Saida_Final and only then builds the select, which reads that
 * field. Incoming and outgoing entries have selects of their own with the same columns in the same
 * order, so that a Union can join them; the constants hold the joins they repeat.
 */
#include "client/gate/UfrmPT_Relatorio_de_Entrada_e_Saida_Portaria.h"

#include "client/gate/UrptPT_Relatorio_de_Entrada_e_Saida_Portaria.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The columns every part gives, from entry A, truck C, carrier T and truck type TC.
const QString kRelatorio_Portaria_Colunas = QStringLiteral(
    "Select A.ID_PT_Entrada_Saida, T.Nome_Razao_Transportadora, C.Placa, TC.Descricao_Tipo_Caminhao, A.Data_Chegada, A.Data_Entrada, "
    "A.Data_Saida, A.Processo_de_Entrada_ou_Saida, ");

// An incoming row I reaches the goods receipt R of its series (empty and null alike), number and issuer.
const QString kRelatorio_Portaria_Recebimento = QStringLiteral(
    "R.ID_Empresa = A.ID_Empresa and IsNull(R.Serie_Nota_Fiscal_Receb, '') = IsNull(I.Serie_NF, '') "
    "and R.Nota_Fiscal_Receb = I.Numero_NF and R.ID_Terceiro = I.ID_Terceiro and R.ID_Status_Recebimento = 2");

// An outgoing row I reaches the billed invoice F issued for this gate entry with its number and customer.
const QString kRelatorio_Portaria_Nota = QStringLiteral(
    "F.ID_Empresa = A.ID_Empresa and F.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and F.ID_Nota_Fiscal = I.Numero_NF "
    "and F.ID_Terceiro = I.ID_Terceiro and F.ID_Status_Faturamento = 3");

// The invoices F of the entry reached by one of its rows.
const QString kRelatorio_Portaria_Notas = QStringLiteral(
    " From FA_Nota_Fiscal F Where Exists (Select 1 From PT_Entrada_Saida_Item I Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
    " and F.ID_Empresa = A.ID_Empresa and F.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and F.ID_Nota_Fiscal = I.Numero_NF"
    " and F.ID_Terceiro = I.ID_Terceiro and F.ID_Status_Faturamento = 3)");

// Starts inside a table list and already holds the Where, so it must come last in a From, and what
// follows must begin with " and ". A municipality is matched by country, state and id together.
// The caller still has to tie TR to a third party of the entry.
const QString kRelatorio_Portaria_Municipio = QStringLiteral(
    "PG_Terceiro TR, PG_Municipio M Where M.ID_Pais = TR.ID_Pais and M.Codigo_Estado = TR.Codigo_Estado and M.ID_Municipio = TR.ID_Municipio");

} // namespace

// The dataset is only bound here; its select comes at each printing. frmMain must exist by now,
// since its connection is taken.
TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPT_Relatorio_de_Entrada_e_Saida_Portaria"));
    setWindowTitle(QStringLiteral("Relatório de Entrada e Saída Portaria"));
    vx::FormBuilder form(this);
    auto periodo = form.row();
    edtData_Saida_Inicial = periodo.field(QStringLiteral("Data de Saída"), QStringLiteral("edtData_Saida_Inicial"), new vx::DBDateEdit);
    edtData_Saida_Final = periodo.field(QStringLiteral("até"), QStringLiteral("edtData_Saida_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *data : {edtData_Saida_Inicial, edtData_Saida_Final})
        data->setMaximumWidth(140);
    periodo.stretch();
    // Builds the rows of supplier and customer alike. The box is read-only, so a name gets there
    // through the search window and not by typing. The lambda holds form by reference and can
    // serve only inside this constructor.
    const auto escolha = [&form](const QString &rotulo, const QString &nome, const QString &botao, std::function<void()> clique) {
        auto linha = form.row();
        auto *caixa = linha.field<QLineEdit>(rotulo, nome);
        caixa->setReadOnly(true);
        caixa->setMinimumWidth(320);
        linha.button(botao, QStringLiteral("..."), std::move(clique))->setFixedWidth(32);
        linha.stretch();
        return caixa;
    };
    edtFornecedor = escolha(QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), QStringLiteral("btnFiltro_Fornecedor"),
                            [this] { btnFiltro_FornecedorClick(); });
    edtCliente = escolha(QStringLiteral("Cliente"), QStringLiteral("edtCliente"), QStringLiteral("btnFiltro_Cliente"),
                         [this] { btnFiltro_ClienteClick(); });
    // Built apart from the two rows above because it has a second box, for the CNPJ or CPF, before
    // its button.
    auto transportadora = form.row();
    edtTransportadora = transportadora.field<QLineEdit>(QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"));
    edtTransportadora->setReadOnly(true);
    edtTransportadora->setMinimumWidth(320);
    edtCNPJ_CPF_Transportadora = transportadora.field<QLineEdit>(QStringLiteral("CNPJ/CPF"), QStringLiteral("edtCNPJ_CPF_Transportadora"));
    edtCNPJ_CPF_Transportadora->setReadOnly(true);
    edtCNPJ_CPF_Transportadora->setMinimumWidth(150);
    transportadora.button(QStringLiteral("btnProcura_Transportadora"), QStringLiteral("..."), [this] { btnProcura_TransportadoraClick(); })
        ->setFixedWidth(32);
    transportadora.stretch();
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); })->setDefault(true);

    cdsPT_Entrada_Saida.bind(frmMain->Conexao(), QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida"));
}

// Supplier and customer share the one field ID_Terceiro, so choosing one replaces the other.
void TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::Escolher_Terceiro(int Tipo, QLineEdit *Escolhido, QLineEdit *Outro)
{
    // The first callback prepares the search window and the second reads the choice from its
    // properties. The second captures the parameters by reference, so it has to run before this
    // method returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [Tipo](QWidget &j) {
            j.setProperty("ID_Tipo_Terceiro_Padrao", Tipo);
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &j) {
            // Cleared before the choice is read: coming back with no third party leaves the id at
            // 0, which adds no criterion to the select.
            ID_Terceiro = 0;
            Escolhido->clear();
            const int escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            if (escolhido <= 0)
                return;
            ID_Terceiro = escolhido;
            Escolhido->setText(j.property("Razao_Social_Terceiro_Selecionado").toString());
            // The id now belongs to the box just filled, and Sentenca_Relatorio tells supplier
            // from customer by which box has text.
            Outro->clear();
        });
}

void TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::btnFiltro_FornecedorClick() { Escolher_Terceiro(2, edtFornecedor, edtCliente); }

void TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::btnFiltro_ClienteClick() { Escolher_Terceiro(1, edtCliente, edtFornecedor); }

// The carrier is a criterion of its own, added to the others. The old choice is cleared first, so
// coming back without a carrier removes it. The formatting serves the box only; the select uses
// the id.
void TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::btnProcura_TransportadoraClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Transportadoras"), this, {}, [&](QWidget &j) {
        ID_Transportadora = 0;
        edtTransportadora->clear();
        edtCNPJ_CPF_Transportadora->clear();
        const int escolhida = j.property("Transportadora_Selecionada").toInt();
        if (escolhida <= 0)
            return;
        ID_Transportadora = escolhida;
        edtTransportadora->setText(j.property("Razao_Social_Transportadora").toString());
        edtCNPJ_CPF_Transportadora->setText(Formatar_CNPJ_CPF(j.property("CNPJ_CPF_Transportadora").toString()));
    });
}

// Puts together one select for incoming entries, one for outgoing entries, or both, from text
// pieces that each end where the next can go on with " and ". Data_Saida_Final must be set
// beforehand.
QString TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::Sentenca_Relatorio() const
{
    // These are inner joins: an entry appears only if its truck, the truck's carrier and the
    // truck's type all exist.
    const QString tabelas = QStringLiteral(" From PT_Entrada_Saida A, PG_Caminhao C, PG_Transportadora T, PG_Tipo_Caminhao TC"
                                           " Where C.ID_Caminhao = A.ID_Caminhao and T.ID_Transportadora = C.ID_Transportadora"
                                           " and TC.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao");
    // Tied to the outer entry A, so each subquery built on it sees the rows of that entry alone.
    const QString itens = QStringLiteral(" From PT_Entrada_Saida_Item I Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida");

    // The period runs from 00:00:00 of the first day to 23:59:59 of the last. A final value of
    // 10/03 14:30 thus becomes 10/03 23:59:59. Entries with a null Data_Saida fail both
    // comparisons and stay out.
    QString criterios = QStringLiteral(" and A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                        + QStringLiteral(" and A.Data_Saida >= ") + vx::sqlDateTime(QDateTime(edtData_Saida_Inicial->date(), QTime(0, 0)))
                        + QStringLiteral(" and A.Data_Saida <= ") + vx::sqlDateTime(QDateTime(Data_Saida_Final.date(), QTime(23, 59, 59)));
    if (ID_Transportadora > 0)
        criterios += QStringLiteral(" and C.ID_Transportadora = ") + vx::sqlNumber(ID_Transportadora);
    // Exists keeps one line per entry even when several of its rows name the third party. It picks
    // whole entries: the totals still add the rows of the entry's other third parties.
    if (ID_Terceiro > 0)
        criterios += QStringLiteral(" and Exists (Select 1 From PT_Entrada_Saida_Item I Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
                                    " and I.ID_Terceiro = ")
                     + vx::sqlNumber(ID_Terceiro) + QStringLiteral(")");

    // Incoming entries take the freight and who bears it from the entry itself. The quantity adds
    // the rows that have a receipt, and a row with two matching receipts counts once because of
    // Exists. Municipality and CFOP appear when there is exactly one distinct value, where Max
    // merely fetches it; two or more, and also none, give 'Diversos' or 'Divs'.
    QString descarga =
        kRelatorio_Portaria_Colunas
        + QStringLiteral("(Select RF.Descricao_Responsavel_Frete From PG_Responsavel_Frete RF Where RF.ID_Responsavel_Frete = "
                         "A.ID_Responsavel_Frete) as Responsavel_Frete, IsNull(A.Custo_Total_Frete, 0) as Custo_Frete, "
                         "IsNull((Select Sum(I.Quantidade_NF)")
        + itens + QStringLiteral(" and Exists (Select 1 From CO_Recebimento R Where ") + kRelatorio_Portaria_Recebimento
        + QStringLiteral(")), 0) as Qtde_Total, IsNull(TC.Capacidade_Total_de_Carga, 0) as Capacidade_Total_de_Carga, "
                         "Case When (Select Count(Distinct M.Nome_Municipio) From PT_Entrada_Saida_Item I, CO_Recebimento R, ")
        + kRelatorio_Portaria_Municipio
        + QStringLiteral(" and TR.ID_Terceiro = R.ID_Terceiro and I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and ")
        + kRelatorio_Portaria_Recebimento
        + QStringLiteral(") = 1 Then (Select Max(M.Nome_Municipio) From PT_Entrada_Saida_Item I, CO_Recebimento R, ")
        + kRelatorio_Portaria_Municipio
        + QStringLiteral(" and TR.ID_Terceiro = R.ID_Terceiro and I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and ")
        + kRelatorio_Portaria_Recebimento
        + QStringLiteral(") Else 'Diversos' End as Municipio, "
                         "Case When (Select Count(Distinct R.CFOPS_NF_Receb) From PT_Entrada_Saida_Item I, CO_Recebimento R "
                         "Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and ")
        + kRelatorio_Portaria_Recebimento
        + QStringLiteral(") = 1 Then (Select Max(R.CFOPS_NF_Receb) From PT_Entrada_Saida_Item I, CO_Recebimento R "
                         "Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and ")
        + kRelatorio_Portaria_Recebimento + QStringLiteral(") Else 'Divs' End as CFOP") + tabelas
        + QStringLiteral(" and A.Processo_de_Entrada_ou_Saida = 'E'");
    // The criteria go into each select separately, because a Where on one side of a Union does not
    // reach the other.
    descarga += criterios;

    // Outgoing entries take freight, its bearer and CFOP from the invoices. The sum runs over
    // invoices filtered by Exists, not over a join with the rows: an invoice with freight 100 that
    // three rows reach adds 100, not 300. As the invoices may have different bearers, Max keeps
    // one description. The municipality comes from the third parties of the rows, without passing
    // through the invoices.
    QString carga =
        kRelatorio_Portaria_Colunas
        + QStringLiteral("(Select Max(RF.Descricao_Responsavel_Frete) From PG_Responsavel_Frete RF Where RF.ID_Responsavel_Frete In "
                         "(Select F.ID_Responsavel_Frete")
        + kRelatorio_Portaria_Notas + QStringLiteral(")) as Responsavel_Frete, IsNull((Select Sum(F.Custo_Frete_NF_Fat)") + kRelatorio_Portaria_Notas
        + QStringLiteral("), 0) as Custo_Frete, IsNull((Select Sum(I.Quantidade_NF)") + itens
        + QStringLiteral(" and Exists (Select 1 From FA_Nota_Fiscal F Where ") + kRelatorio_Portaria_Nota
        + QStringLiteral(")), 0) as Qtde_Total, IsNull(TC.Capacidade_Total_de_Carga, 0) as Capacidade_Total_de_Carga, "
                         "Case When (Select Count(Distinct M.Nome_Municipio) From PT_Entrada_Saida_Item I, ")
        + kRelatorio_Portaria_Municipio
        + QStringLiteral(" and TR.ID_Terceiro = I.ID_Terceiro and I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida) = 1 Then "
                         "(Select Max(M.Nome_Municipio) From PT_Entrada_Saida_Item I, ")
        + kRelatorio_Portaria_Municipio
        + QStringLiteral(" and TR.ID_Terceiro = I.ID_Terceiro and I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida) Else 'Diversos' End "
                         "as Municipio, Case When (Select Count(Distinct F.CFOPS_NF_Fat)")
        + kRelatorio_Portaria_Notas + QStringLiteral(") = 1 Then (Select Max(F.CFOPS_NF_Fat)") + kRelatorio_Portaria_Notas + QStringLiteral(") Else 'Divs' End as CFOP") + tabelas
        + QStringLiteral(" and A.Processo_de_Entrada_ou_Saida = 'S'");
    carga += criterios;

    // The boxes decide here because ID_Terceiro alone does not say which kind was chosen. A
    // supplier leaves only incoming entries, a customer only outgoing ones.
    if (!edtFornecedor->text().isEmpty())
        return descarga + QStringLiteral(" Order By Data_Saida");
    if (!edtCliente->text().isEmpty())
        return carga + QStringLiteral(" Order By Data_Saida");
    // Union drops equal lines, but none are lost between the two halves, since the 'E' or 'S'
    // column always differs. The Order By stands once, at the end, and sorts the joined result.
    return descarga + QStringLiteral(" Union ") + carga + QStringLiteral(" Order By Data_Saida");
}

void TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria::btnImprimirClick()
{
    // The initial date has no default, so without it there is no period to search.
    if (edtData_Saida_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar a Data de Saída Inicial!!!"));
        edtData_Saida_Inicial->setFocus();
        return;
    }
    // The final date may be empty. Equal dates pass and give a period of one day.
    if (!edtData_Saida_Final->isEmpty() && edtData_Saida_Inicial->date() > edtData_Saida_Final->date()) {
        vx::information(QStringLiteral("A Data de Saída Final não pode ser menor que a Inicial!!!"));
        edtData_Saida_Inicial->setFocus();
        return;
    }
    // An empty final date means up to today. This must come before Sentenca_Relatorio, which reads
    // the field and not the edit.
    Data_Saida_Final = edtData_Saida_Final->isEmpty() ? vx::now() : edtData_Saida_Final->dateTime();
    Reabrir_Tabela(cdsPT_Entrada_Saida, Sentenca_Relatorio());
    if (cdsPT_Entrada_Saida.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos com os parâmetros informados"));
        return;
    }
    // The report lives only until this method ends, so its rows and both dates are set before
    // Visualizar.
    TrptPT_Relatorio_de_Entrada_e_Saida_Portaria relatorio(this);
    relatorio.cdsPT_Entrada_Saida.cloneCursor(cdsPT_Entrada_Saida, true, false);
    // Midnight matches the lower limit used in the select.
    relatorio.Data_Saida_Inicial = QDateTime(edtData_Saida_Inicial->date(), QTime(0, 0));
    relatorio.Data_Saida_Final = Data_Saida_Final;
    relatorio.Visualizar();
}

void registerWindows_UfrmPT_Relatorio_de_Entrada_e_Saida_Portaria()
{
    vx::registerWindow<TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria>(QStringLiteral("TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria"));
}
