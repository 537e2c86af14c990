#include "client/tax/UfrmLF_Apuracao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/UfrmLF_Apuracao_Item.h"
#include "client/tax/UfrmLF_Apuracao_Procura.h"
#include "client/tax/UrptLF_Apuracao.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FT = vx::FieldType;

const QString kFormato = QStringLiteral("###,###,##0.00");
// Used both for new records and for the list of states; the two must agree, or a record's state
// would be missing from the lookup.
constexpr int kPais = 55;
// The assessment type whose debits come from the invoice items instead of the fiscal book.
constexpr int kDifal = 3;

// One line of the book: its stored column (or none), the item type summed into it (or 0), and
// whether a button stands beside it.
struct Linha_Livro {
    // Counts from 1 and must match the row's place in kLinhas, because Linha_do_Livro indexes by
    // Numero - 1.
    int Numero;
    const char *Legenda;
    // Null means nothing is stored under this line: it gets an unbound read-only editor and its
    // value comes from Itens_ or Subtotal_.
    const char *Coluna;
    int Tipo_Item;
    bool Botao;
};

// Drives the building of the window, the locking of the buttons and the reading of values, so a
// line is changed here. Totalizar_Apuracao and Recalcular, however, refer to lines by fixed number
// and must follow any renumbering.
const Linha_Livro kLinhas[] = {
    {1, "001 - Por Saídas com Débito do Imposto", "Saidas_no_Periodo", 0, true},
    {2, "002 - Débitos do Fundo de Combate à Pobreza", "Total_Debitos_FCP", 0, true},
    {3, "003 - Outros Débitos", nullptr, 1, true},
    {4, "004 - Estorno de Créditos", nullptr, 2, true},
    {5, "005 - Débitos Especiais", nullptr, 6, true},
    {6, "006 - Total", "Total_de_Saidas_no_Periodo", 0, false},
    {7, "007 - Por Entradas/Aquis. com Crédito de Imposto", "Entradas_no_Periodo", 0, true},
    {8, "008 - Créditos do Fundo de Combate à Pobreza", "Total_Creditos_FCP", 0, true},
    {9, "009 - Outros Créditos", nullptr, 3, true},
    {10, "010 - Estorno de Débito", nullptr, 4, true},
    {11, "011 - SubTotal", nullptr, 0, false},
    {12, "012 - Saldo Credor Período Anterior", "Saldo_Credor_Periodo_Anterior", 0, true},
    {13, "013 - Total", "Total_de_Entradas_no_Periodo", 0, false},
    {14, "014 - Saldo Devedor (Débito - Crédito)", "Saldo_Devedor", 0, false},
    {15, "015 - Deduções", nullptr, 5, true},
    {16, "016 - Imposto a Recolher", "Imposto_a_Recolher", 0, false},
    {17, "017 - Saldo Credor (Crédito - Débito) Transportar p/ o Período Seguinte", "Saldo_Credor", 0, false},
};

// Numero is not checked; callers pass 1 to 17.
const Linha_Livro &Linha_do_Livro(int Numero) { return kLinhas[Numero - 1]; }

// A value of a generic select, in the server's Brazilian form ("10815,6").
vx::Decimal Decimal_de(const QString &Texto)
{
    return vx::strToDecimalDef(Texto);
}

// The month of an assessment as the selects write it: the first day, and the last to its end.
struct Mes_Apuracao {
    QString Empresa, Inicio, Fim;
};

// The three texts are ready SQL literals. Ano and Mes must form a valid date, which is why callers
// go through Periodo first.
Mes_Apuracao Mes_de(int Ano, int Mes)
{
    const QDate inicio(Ano, Mes, 1);
    return {vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlDate(inicio), vx::sqlPeriodEnd(Retornar_Ultimo_Dia_do_Mes(inicio))};
}

// The book's sums by type (1, 2, 4, 5; the rate difference has none) and kind of document ("S"
// exits, "E" entries): %1 the company, %2 the month's first day, %3 its end, %4 the kind. The
// simple forms name their sums as each type always has.
const char *Sentenca_Simples(int Tipo, bool Saida)
{
    // The default branch serves type 5; Imposto_do_Livro is called just for types that
    // Tipo_do_Livro accepts, so type 3 does not end up with a COFINS sum.
    switch (Tipo) {
    case 1:
        return "Select IsNull(Sum(A.ICMS_Valor), 0) as Total_ICMS  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = %4   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3";
    case 2:
        return "Select IsNull(Sum(A.IPI_Valor), 0) as Total_IPI  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = %4   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3";
    case 4:
        return Saida ? "Select IsNull(Sum(A.PIS_Valor), 0) as PIS_ICMS  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = %4   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3"
                     : "Select IsNull(Sum(A.PIS_Valor), 0) as Total_PIS  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = %4   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3";
    default:
        return Saida ? "Select IsNull(Sum(A.COFINS_Valor), 0) as COFINS_ICMS  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = %4   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3"
                     : "Select IsNull(Sum(A.COFINS_Valor), 0) as Total_COFINS  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = %4   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3";
    }
}

// The extended books' sum by CFOP (ICMS, type 1, or IPI, type 2), with the simple forms'
// arguments: a deactivated row (status 2) counts nothing, an alternative value replaces the
// book's; the duplicated documents (status 4) count once more in the second part. The parts add
// up whole, so equal group sums are not merged.
const char *Sentenca_por_CFOP(int Tipo)
{
    // A row with ICMS_Valor 120 and an alternative of 90 counts 90, and 180 if its status is 4,
    // because it then appears in both parts. With a status of 2 it counts 0 whatever its
    // alternative.
    if (Tipo == 1)
        return "Select Sum(ICMS_Valor_por_CFOP) as ICMS_Valor_por_CFOP  From ( (Select Sum(Case When A.ID_Status_Mercadoria = 2 Then 0 When IsNull(A.Alternativo_ICMS_Valor, 0) > 0 Then A.Alternativo_ICMS_Valor Else IsNull(A.ICMS_Valor, 0) End) as ICMS_Valor_por_CFOP  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3   and A.Tipo_de_Documento = %4  Group by A.ID_Empresa, A.Tipo_de_Documento, A.CFOP_NF) UNION ALL (Select Sum(Case When A.ID_Status_Mercadoria = 2 Then 0 When IsNull(A.Alternativo_ICMS_Valor, 0) > 0 Then A.Alternativo_ICMS_Valor Else IsNull(A.ICMS_Valor, 0) End) as ICMS_Valor_por_CFOP  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3   and A.Tipo_de_Documento = %4 and A.ID_Status_Mercadoria = 4  Group by A.ID_Empresa, A.Tipo_de_Documento, A.CFOP_NF)) A";
    return "Select Sum(IPI_Valor_por_CFOP) as IPI_Valor_por_CFOP  From ( (Select Sum(Case When A.ID_Status_Mercadoria = 2 Then 0 When IsNull(A.Alternativo_IPI_Valor, 0) > 0 Then A.Alternativo_IPI_Valor Else IsNull(A.IPI_Valor, 0) End) as IPI_Valor_por_CFOP  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3   and A.Tipo_de_Documento = %4  Group by A.ID_Empresa, A.Tipo_de_Documento, A.CFOP_NF) UNION ALL (Select Sum(Case When A.ID_Status_Mercadoria = 2 Then 0 When IsNull(A.Alternativo_IPI_Valor, 0) > 0 Then A.Alternativo_IPI_Valor Else IsNull(A.IPI_Valor, 0) End) as IPI_Valor_por_CFOP  From LF_Mercadoria A  Where A.ID_Empresa = %1   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3   and A.Tipo_de_Documento = %4 and A.ID_Status_Mercadoria = 4  Group by A.ID_Empresa, A.Tipo_de_Documento, A.CFOP_NF)) A";
}

// The rate-difference columns of the month's invoices (status 3): %1 the company, %2 the first
// day, %3 the end, %4 the customers' state (the origin share is the whole month's).
const char *const kDifal_Origem = "Select IsNull(Sum(A.ICMS_Interest_Valor_UF_Origem), 0) as ICMS_Interest_Valor_UF_Origem  From FA_Nota_Fiscal_Item A, FA_Nota_Fiscal B  Where B.ID_Serie = A.ID_Serie   and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal   and B.Data_Emissao_NF_Fat >= %2   and B.Data_Emissao_NF_Fat <= %3   and A.ID_Empresa = %1   and B.ID_Status_Faturamento = 3";
const char *const kDifal_Destino = "Select IsNull(Sum(A.ICMS_Interest_Valor_UF_Destino), 0) as ICMS_Interest_Valor_UF_Destino  From FA_Nota_Fiscal_Item A, FA_Nota_Fiscal B, PG_Terceiro C  Where B.ID_Serie = A.ID_Serie   and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal   and B.Data_Emissao_NF_Fat >= %2   and B.Data_Emissao_NF_Fat <= %3   and A.ID_Empresa = %1   and B.ID_Status_Faturamento = 3   and C.ID_Terceiro = B.ID_Terceiro   and C.Codigo_Estado = %4";
const char *const kDifal_FCP = "Select IsNull(Sum(A.ICMS_Interest_Valor_FCP), 0) as ICMS_Interest_Valor_FCP  From FA_Nota_Fiscal_Item A, FA_Nota_Fiscal B, PG_Terceiro C  Where B.ID_Serie = A.ID_Serie   and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal   and B.Data_Emissao_NF_Fat >= %2   and B.Data_Emissao_NF_Fat <= %3   and A.ID_Empresa = %1   and B.ID_Status_Faturamento = 3   and C.ID_Terceiro = B.ID_Terceiro   and C.Codigo_Estado = %4";

// One value of a select above for the month; %4 is the fourth argument when the select has it.
vx::Decimal Somar(const char *Sentenca, const Mes_Apuracao &M, const QString &Quarto = QString())
{
    QString sql = QString::fromUtf8(Sentenca);
    // The argument count must match the placeholders, as the origin select has no %4. Passing the
    // values in one call also keeps a percent sign inside one of them from being taken for another
    // placeholder.
    sql = sql.contains(QLatin1String("%4")) ? sql.arg(M.Empresa, M.Inicio, M.Fim, Quarto) : sql.arg(M.Empresa, M.Inicio, M.Fim);
    return Decimal_de(Select_Generico_Valor_SLF(sql));
}

// The book's figure of one tax and kind of document: by CFOP for the extended books' ICMS and IPI.
vx::Decimal Imposto_do_Livro(const Mes_Apuracao &M, int Tipo, const char *Documento)
{
    const QString documento = vx::sqlText(QString::fromLatin1(Documento));
    // The extended behaviour changes ICMS and IPI alone; PIS and COFINS keep the simple sum in
    // either case.
    if ((Tipo == 1 || Tipo == 2)
        && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Livros_Fiscais_Modo_Estendido, false))
        return Somar(Sentenca_por_CFOP(Tipo), M, documento);
    return Somar(Sentenca_Simples(Tipo, QLatin1String(Documento) == QLatin1String("S")), M, documento);
}

bool Tipo_do_Livro(int Tipo) { return Tipo == 1 || Tipo == 2 || Tipo == 4 || Tipo == 5; }

} // namespace

void Totalizar_Apuracao(Linhas_Apuracao &L)
{
    L[6] = L[1] + L[3] + L[4] + L[5] + L[2];
    L[11] = L[7] + L[9] + L[10] + L[8];
    L[13] = L[11] + L[12];
    // Both balances are cleared first, so at most one ends up above zero and equal totals leave
    // both at zero, whatever the previous calculation left there.
    L[14] = vx::Decimal();
    L[17] = vx::Decimal();
    if (L[6] > L[13])
        L[14] = L[6] - L[13];
    else if (L[13] > L[6])
        L[17] = L[13] - L[6];
    L[16] = L[14] - L[15];
}

TfrmLF_Apuracao::TfrmLF_Apuracao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_Apuracao"));
    setWindowTitle(QStringLiteral("Registros de Apuração"));
    Atalhos_Somente_Habilitados = true;
    cdsLF_Tipo_Apuracao.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Tipo_Apuracao"));
    cdsCT_Ano.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"));
    cdsCT_Ano_Mes.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"));
    cdsPG_Estado.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"));

    auto form = Formulario(cdsLF_Apuracao);
    auto topo = form.row();
    vx::DBEdit *codigo = topo.edit({"ID_LF_Apuracao", "Código", FT::AutoInc, 0, vx::ReadOnly});
    vx::applyReadOnlyLook(codigo);
    dblkpTipo_Apuracao = topo.lookup({"ID_Tipo_Apuracao", "Tipo Apuração", FT::Integer, 0, vx::Required}, cdsLF_Tipo_Apuracao,
                                     QStringLiteral("ID_Tipo_Apuracao"), QStringLiteral("Descricao_Tipo_Apuracao"));
    dblkpAno = topo.lookup({"Ano", "Ano", FT::Integer, 0, vx::Required}, cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"));
    dblkpMes = topo.lookup({"Mes", "Mês", FT::Integer, 0, vx::Required}, cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes"));
    topo.stretch();
    auto estado = form.row();
    // Hidden fields still have to be declared: the new-record handler fills the company and
    // country, and the search for the previous balance reads them.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Pais", "País", FT::Integer, 0, vx::Hidden});
    // Kept for the EFD's substitute registration; no line of the book shows it.
    form.field({"Inscricao_Estadual_ST", "Inscrição Estadual ST", FT::String, 20, vx::Hidden});
    dblkpEstado = estado.lookup({"Codigo_Estado", "Estado", FT::Integer}, cdsPG_Estado, QStringLiteral("Codigo_Estado"),
                                QStringLiteral("Nome_Estado"));
    // Travar does not touch this control, so the state stays as onNewRecord or the saved record
    // gives it, even during an edit.
    dblkpEstado->setEnabled(false);
    dbedtCodigo_Receita_Obrigacao_ICMS = estado.edit({"Codigo_Receita_Obrigacao_ICMS", "Código Rec. Obrigação ICMS", FT::String, 10});
    dbedtCodigo_Receita_Obrigacao_FCP = estado.edit({"Codigo_Receita_Obrigacao_FCP", "Código Rec. Obrigação FCP", FT::String, 10});
    estado.stretch();

    // Builds one row for each line of the book, in table order. The three-digit number, such as
    // 003, goes into the control names.
    for (const Linha_Livro &l : kLinhas) {
        auto linha = form.row();
        const QString numero = QStringLiteral("%1").arg(l.Numero, 3, 10, QLatin1Char('0'));
        if (l.Coluna) {
            vx::DBCalcEdit *e = linha.calc({l.Coluna, l.Legenda, FT::BCD, 18});
            e->setDisplayFormat(kFormato);
            cdsLF_Apuracao.fieldByName(QString::fromLatin1(l.Coluna))->setDisplayFormat(kFormato);
            edtLinha[l.Numero] = e;
            // A stored line without a button is a computed total, so it cannot be typed over.
            if (!l.Botao) {
                e->setReadOnly(true);
                vx::applyReadOnlyLook(e);
            }
        } else {
            auto *e = linha.layout().field(QString::fromUtf8(l.Legenda), QStringLiteral("edtLinha_") + numero, new QLineEdit);
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignRight);
            vx::applyReadOnlyLook(e);
            // Filled just for lines without a column; the display methods test for null to skip
            // the rest.
            edtMostrado[l.Numero] = e;
        }
        if (l.Botao) {
            const int n = l.Numero;
            btnLinha[n] = linha.layout().button(QStringLiteral("btnLinha_") + numero, QStringLiteral("..."), [this, n] {
                const Linha_Livro &b = Linha_do_Livro(n);
                // Lines with an item type open their items. The calculating buttons fill their own
                // line and leave the totals alone until Recalcular runs on confirmation.
                if (b.Tipo_Item > 0)
                    Abrir_Itens(b.Tipo_Item);
                else if (n == 1)
                    Calcular_Saidas();
                else if (n == 2)
                    Calcular_Debitos_FCP();
                else if (n == 7)
                    Calcular_Entradas();
                else if (n == 12)
                    Calcular_Saldo_Anterior();
            });
            // Keeps the Enter key from pressing one of these buttons, as Qt otherwise lets push
            // buttons in a dialog act as its default.
            btnLinha[n]->setAutoDefault(false);
        }
        linha.stretch();
    }
    form.stretch();
    btnImprimir->setVisible(true);

    // The list of months depends on the year, so it is reloaded before the totals are shown.
    dblkpAno->onChange = [this] {
        Recarregar_Meses();
        Mostrar_Totais();
    };
    dblkpTipo_Apuracao->onChange = [this] { Mostrar_Totais(); };
    dblkpEstado->onChange = [this] { Mostrar_Totais(); };
    // On a new record, choosing the month fetches the figures at once. On a saved one the stored
    // figures stay until a button or the user changes them.
    dblkpMes->onChange = [this] {
        if (cdsLF_Apuracao.state() == vx::DataSetState::Insert)
            Recalcular();
    };
    cdsLF_Apuracao.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        d.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(kPais);
        d.fieldByName(QStringLiteral("Codigo_Estado"))->setAsInteger(Retornar_Codigo_Estado_Empresa(frmMain->Empresa_Atual).toInt());
    };
    // The months are reloaded on every scroll because the next record may belong to another year;
    // the lookup needs that year's list to show the month's name.
    cdsLF_Apuracao.afterScroll = [this](vx::ClientDataSet &d) {
        Recarregar_Meses();
        if (!d.isEmpty())
            Mostrar_Totais();
    };
    // Runs after the loop above, since it reaches into the editors and buttons created there.
    Travar(false);
    // Opens on company 0 instead of the current one; later the filter, or the reload after an
    // insertion, supplies the list.
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao"), QStringLiteral("Select *  From LF_Apuracao  Where ID_Empresa = 0"));
}

void TfrmLF_Apuracao::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    Reabrir_Tabela(cdsCT_Ano, QStringLiteral("Select *  From CT_Ano  Where Disponivel = ") + vx::sqlText(QStringLiteral("S")));
    Recarregar_Meses();
    Reabrir_Tabela(cdsLF_Tipo_Apuracao, QStringLiteral("Select *  From LF_Tipo_Apuracao "));
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select *  From PG_Estado  Where ID_Pais = ") + vx::sqlNumber(kPais));
}

qint64 TfrmLF_Apuracao::Inteiro(const char *Campo) const
{
    return cdsLF_Apuracao.fieldByName(QString::fromLatin1(Campo))->asInteger();
}

void TfrmLF_Apuracao::Recarregar_Meses()
{
    const QString sql = Sentenca_Meses_Contabeis(int(Inteiro("Ano")));
    // Scrolling calls this for each record, so the query is sent again only when the year has
    // changed its text or the table is closed.
    if (!cdsCT_Ano_Mes.active() || cdsCT_Ano_Mes.commandText() != sql)
        Reabrir_Tabela(cdsCT_Ano_Mes, sql);
}

void TfrmLF_Apuracao::Travar(bool Editar)
{
    for (QWidget *w : {static_cast<QWidget *>(dblkpTipo_Apuracao), static_cast<QWidget *>(dblkpAno), static_cast<QWidget *>(dblkpMes),
                       static_cast<QWidget *>(edtLinha[12])})
        w->setEnabled(Editar);
    for (const Linha_Livro &l : kLinhas)
        if (l.Botao)
            btnLinha[l.Numero]->setEnabled(l.Tipo_Item > 0 ? !Editar : Editar);
}

vx::Decimal TfrmLF_Apuracao::Linha(int Numero) const
{
    const Linha_Livro &l = Linha_do_Livro(Numero);
    if (l.Coluna)
        return cdsLF_Apuracao.fieldByName(QString::fromLatin1(l.Coluna))->asDecimal();
    return l.Tipo_Item > 0 ? Itens_[l.Tipo_Item] : Subtotal_;
}

// Callable just for lines with a column; lines such as 3 or 11 have a null Coluna and no field to
// receive a value.
void TfrmLF_Apuracao::Guardar(int Numero, const vx::Decimal &Valor)
{
    cdsLF_Apuracao.fieldByName(QString::fromLatin1(Linha_do_Livro(Numero).Coluna))->setAsDecimal(Valor);
}

// Returns false while year, month or state is missing or the month is above 12. The three outputs
// are written in either case, so callers must test the result before using them.
bool TfrmLF_Apuracao::Periodo(int &Ano, int &Mes, int &Estado) const
{
    Ano = int(Inteiro("Ano"));
    Mes = int(Inteiro("Mes"));
    Estado = int(Inteiro("Codigo_Estado"));
    return Ano > 0 && Mes > 0 && Mes <= 12 && Estado > 0;
}

// Compares the record's state with that of the current company. It decides which share of the rate
// difference is summed and whether special debits may be opened.
bool TfrmLF_Apuracao::Estado_da_Empresa() const
{
    return Inteiro("Codigo_Estado") == Retornar_Codigo_Estado_Empresa(frmMain->Empresa_Atual).toInt();
}

void TfrmLF_Apuracao::Calcular_Saidas()
{
    int ano, mes, estado;
    if (!Periodo(ano, mes, estado))
        return;
    const Mes_Apuracao m = Mes_de(ano, mes);
    const int tipo = int(Inteiro("ID_Tipo_Apuracao"));
    vx::Decimal valor;
    if (Tipo_do_Livro(tipo))
        valor = Imposto_do_Livro(m, tipo, "S");
    else if (tipo == kDifal)
        valor = Estado_da_Empresa() ? Somar(kDifal_Origem, m) : Somar(kDifal_Destino, m, vx::sqlNumber(estado));
    // Any other type has no exits in the book.
    Guardar(1, valor);
}

void TfrmLF_Apuracao::Calcular_Entradas()
{
    int ano, mes, estado;
    if (!Periodo(ano, mes, estado))
        return;
    const int tipo = int(Inteiro("ID_Tipo_Apuracao"));
    // Types outside the book, the rate difference among them, get zero so that an earlier figure
    // does not remain.
    Guardar(7, Tipo_do_Livro(tipo) ? Imposto_do_Livro(Mes_de(ano, mes), tipo, "E") : vx::Decimal());
}

void TfrmLF_Apuracao::Calcular_Debitos_FCP()
{
    int ano, mes, estado;
    if (!Periodo(ano, mes, estado))
        return;
    vx::Decimal valor;
    if (Inteiro("ID_Tipo_Apuracao") == kDifal)
        valor = Somar(kDifal_FCP, Mes_de(ano, mes), vx::sqlNumber(estado));
    Guardar(2, valor);
}

// The balance carried from the previous month's assessment of the same type and state (one
// row per state for the rate difference).
void TfrmLF_Apuracao::Calcular_Saldo_Anterior()
{
    int ano, mes, estado;
    if (!Periodo(ano, mes, estado))
        return;
    // January looks back to December of the year before: month 1 of 2024 becomes month 12 of 2023.
    if (--mes == 0) {
        mes = 12;
        --ano;
    }
    // Shared by the count and the value select, so both look at the same assessment.
    const QString condicoes = QStringLiteral("  Where ID_Empresa = ") + vx::sqlNumber(Inteiro("ID_Empresa"))
        + QStringLiteral("   and ID_Tipo_Apuracao = ") + vx::sqlNumber(Inteiro("ID_Tipo_Apuracao")) + QStringLiteral("   and Ano = ")
        + Completar_Zeros_Esquerda(QString::number(ano), 4) + QStringLiteral("   and Mes = ") + Completar_Zeros_Esquerda(QString::number(mes), 2)
        + QStringLiteral("   and ID_Pais = ") + vx::sqlNumber(Inteiro("ID_Pais")) + QStringLiteral("   and Codigo_Estado = ")
        + vx::sqlNumber(estado);
    if (Select_Generico_Valor_Geral(QStringLiteral("Select Count(*) as Contador  From LF_Apuracao") + condicoes).trimmed().toLongLong() <= 0)
        return;
    Guardar(12, Decimal_de(Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(Saldo_Credor, 0) as Saldo_Credor  From LF_Apuracao")
                                                       + condicoes)));
}

// Sums are read from the server by the record's ID, one select for each item type, so they reflect
// saved items.
void TfrmLF_Apuracao::Recarregar_Itens()
{
    const qint64 id = Inteiro("ID_LF_Apuracao");
    for (int tipo = 1; tipo <= 6; ++tipo)
        Itens_[tipo] = Decimal_de(Select_Generico_Valor_SLF(
            QStringLiteral("Select IsNull(Sum(Valor_Apuracao_Item), 0) as Valor_Apuracao_Item  From LF_Apuracao_Item  Where ID_LF_Apuracao = ")
            + vx::sqlNumber(id) + QStringLiteral("   and ID_Tipo_Apuracao_Item = ") + vx::sqlNumber(tipo)));
}

// Refreshes the unbound lines without storing anything or recomputing the saved totals. With no
// record or no period they are cleared, so figures of the previous record do not linger.
void TfrmLF_Apuracao::Mostrar_Totais()
{
    if (!cdsLF_Apuracao.active() || cdsLF_Apuracao.isEmpty() || Inteiro("Ano") < 1 || Inteiro("Mes") <= 0) {
        for (QLineEdit *e : edtMostrado)
            if (e)
                e->clear();
        return;
    }
    Recarregar_Itens();
    Subtotal_ = Linha(7) + Linha(9) + Linha(10) + Linha(8);
    Mostrar_Linhas();
}

// Editors bound to a column show their own field; the others have to be filled by hand.
void TfrmLF_Apuracao::Mostrar_Linhas()
{
    for (const Linha_Livro &l : kLinhas)
        if (edtMostrado[l.Numero])
            edtMostrado[l.Numero]->setText(vx::formatFloat(kFormato, Linha(l.Numero)));
}

void TfrmLF_Apuracao::Recalcular()
{
    Recarregar_Itens();
    if (cdsLF_Apuracao.state() == vx::DataSetState::Insert) {
        Calcular_Saidas();
        Calcular_Entradas();
        Calcular_Saldo_Anterior();
        Calcular_Debitos_FCP();
    }
    Linhas_Apuracao L;
    for (int n = 1; n <= 17; ++n)
        L[n] = Linha(n);
    Totalizar_Apuracao(L);
    for (int n : {6, 13, 14, 16, 17})
        Guardar(n, L[n]);
    Subtotal_ = L[11];
    Mostrar_Linhas();
}

void TfrmLF_Apuracao::btnIncluirClick()
{
    // The controls are unlocked before the base class starts the insertion and locked again if no
    // edit came of it.
    Travar(true);
    TfrmPadraoCadastro::btnIncluirClick();
    if (!Editando())
        Travar(false);
}

void TfrmLF_Apuracao::btnAlterarClick()
{
    Travar(true);
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        Travar(false);
}

void TfrmLF_Apuracao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Travar(false);
    // The unbound lines may still show sums calculated for the discarded changes, so they are
    // rebuilt from the restored record.
    Mostrar_Totais();
}

void TfrmLF_Apuracao::btnconfirmarClick()
{
    // The control being edited must deliver its value first, since the checks below read the
    // fields.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const auto aviso = [](const char *texto) { vx::information(QString::fromUtf8(texto)); };
    const qint64 tipo = Chave_Escolhida(dblkpTipo_Apuracao);
    if (tipo <= 0)
        return aviso("Obrigatório informar o Tipo de Apuração");
    if (Inteiro("Ano") <= 0 || Inteiro("Mes") <= 0)
        return aviso("Obrigatório informar o período");
    const auto vazio = [this](const char *c) { return cdsLF_Apuracao.fieldByName(QString::fromLatin1(c))->asString().trimmed().isEmpty(); };
    if ((tipo == 1 || tipo == kDifal) && vazio("Codigo_Receita_Obrigacao_ICMS"))
        return aviso("Obrigatório informar o código receita obrigação ICMS");
    if (Linha(2) > vx::Decimal() && vazio("Codigo_Receita_Obrigacao_FCP"))
        return aviso("Obrigatório informar o código receita obrigação FCP");
    // Comes after the checks and before the base class saves, so the totals stored belong to the
    // lines stored with them.
    Recalcular();
    // Read before the save, which takes the dataset out of the insert state.
    const bool inserindo = cdsLF_Apuracao.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    Travar(false);
    if (!Atualizacao_OK)
        return;
    if (inserindo) {
        // Reloading brings the ID given to the new record. With the highest ID first, the first
        // row is taken as the assessment just saved, and the command below needs that ID.
        Sentenca_SQL_Atual = QStringLiteral("Select * From LF_Apuracao A Where A.ID_Empresa = ") + vx::sqlNumber(Inteiro("ID_Empresa"))
            + QStringLiteral(" Order by ID_LF_Apuracao Desc");
        Reabrir_Tabela(cdsLF_Apuracao, Sentenca_SQL_Atual);
        cdsLF_Apuracao.first();
        if (!cdsLF_Apuracao.isEmpty() && Inteiro("ID_Tipo_Apuracao") == kDifal) {
            const Resposta_Comando r = Executar_Comando(
                Enviar_Comando_SLF, QStringLiteral("<inserir_registros_apuracao_difal_estados_destino>")
                                        + Elemento_Comando("id_lf_apuracao", Inteiro("ID_LF_Apuracao"))
                                        + QStringLiteral("</inserir_registros_apuracao_difal_estados_destino>"));
            // The assessment is saved either way; only the destination states' rows are missing.
            if (!r.Aceito())
                vx::warning(r.Recusa);
        }
    }
    Mostrar_Totais();
}

// The items of the line; closing them saves the assessment with its sums recomputed.
void TfrmLF_Apuracao::Abrir_Itens(int Tipo_Item)
{
    // Items hang on the ID of a saved assessment, and the edit started below must not collide with
    // one already open.
    if (cdsLF_Apuracao.isEmpty() || Editando())
        return;
    // Special debits are accepted just in the assessment of the company's own state.
    if (Tipo_Item == 6 && !Estado_da_Empresa())
        return;
    {
        TfrmLF_Apuracao_Item itens(this);
        itens.ID_LF_Apuracao = Inteiro("ID_LF_Apuracao");
        itens.Tipo_de_Apuracao = Tipo_Item;
        vx::showModal(itens);
    }
    // Reopens and confirms the record so that Recalcular reads the new item sums and stores the
    // totals. If a check in the confirmation fails, such as a missing revenue code, the record
    // stays in edit with the notice shown.
    btnAlterarClick();
    btnconfirmarClick();
}

void TfrmLF_Apuracao::btnImprimirClick()
{
    if (cdsLF_Apuracao.isEmpty())
        return;
    TrptLF_Apuracao rpt(this);
    rpt.Sentenca_SQL = QStringLiteral("Select *  From LF_Apuracao  Where ID_LF_Apuracao = ") + vx::sqlNumber(Inteiro("ID_LF_Apuracao"));
    rpt.Abrir();
    // A cancelled box gives the same empty text as a blank answer, so both end in the notice and
    // no preview.
    const QString folha = vx::inputBox(QStringLiteral("Número da Folha"), QStringLiteral("Informe o número da Folha:")).value_or(QString());
    if (folha.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o número da folha"));
        return;
    }
    rpt.Folha_a_Ser_Impressa = folha;
    // The name is taken from the lookup because the report's select brings just the state's code.
    rpt.Nome_Estado_a_Ser_Impresso = dblkpEstado->currentText();
    rpt.Visualizar();
}

// Closed without a filter the list stays as it was.
void TfrmLF_Apuracao::btnFiltrarClick()
{
    TfrmLF_Apuracao_Procura procura(this);
    vx::showModal(procura);
    if (procura.Sentenca_SQL_Filtro.isEmpty())
        return;
    Sentenca_SQL_Atual = procura.Sentenca_SQL_Filtro;
    Reabrir_Tabela(cdsLF_Apuracao, Sentenca_SQL_Atual);
    // Needed for an empty result: afterScroll skips the totals when there is no record, and this
    // call clears the lines left from the former list.
    Mostrar_Totais();
}

void registerWindows_UfrmLF_Apuracao()
{
    vx::registerWindow<TfrmLF_Apuracao>(QStringLiteral("TfrmLF_Apuracao"));
}
