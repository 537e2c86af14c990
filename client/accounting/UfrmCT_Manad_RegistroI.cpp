/*
 * Writes a year's bookkeeping as a text file of lines divided by bars, gathered in one block of
 * registers. The button checks the parameters and runs Gerar_Arquivo, which writes the accounts,
 * cost centres, monthly balances, entries and closing balances in that order, then the counts.
 * Detail lines pass through Escrever, which needs the open output in Saida_ and keeps the count
 * per register in Totais_. The order matters: the chart step fills RxMDPlano_de_Contas and Plano_,
 * which the monthly balances read, and Ano and Lista_Empresas must be set before either.
 */
#include "client/accounting/UfrmCT_Manad_RegistroI.h"

#include "client/accounting/UfrmCT_Escrituracao_Contabil_Digital.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Arquivo_SPED.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

using Ecd = TfrmCT_Escrituracao_Contabil_Digital;

// The first "dados_do_balancete" of a monthly reply; none for an empty reply or one without it.
const Linha_Balancete *primeira(const std::vector<Linha_Balancete> &Linhas) { return Linhas.empty() ? nullptr : &Linhas.front(); }

} // namespace

TfrmCT_Manad_RegistroI::TfrmCT_Manad_RegistroI(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Manad_RegistroI"));
    setWindowTitle(QStringLiteral("Manad - Registro I"));
    cdsCT_Ano.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"));
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    cdsCT_Plano_Conta.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"));
    cdsPG_Centro_Custo.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Centro_Custo"));
    // This dataset and the next use the same provider but stay separate, because the lines of an
    // entry are fetched while the list of entries is still being walked.
    cdsLancamento_Contabil.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"));
    cdsPartida_Lancamento.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"));

    vx::FormBuilder form(this);
    auto topo = form.row();
    fneArquivo_a_Ser_Gerado = Montar_Arquivo_a_Ser_Gerado(topo, QStringLiteral("gbArquivo_Gerado"), &gbArquivo_Gerado);
    {
        auto g = topo.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período a processar"));
        cbAno_Referencia = g.add(QStringLiteral("cbAno_Referencia"), new QComboBox, QStringLiteral("Ano de Referência"));
        // Every year of the accounting, whether still open or not.
        Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"), QStringLiteral("Select Ano  From CT_Ano  Order By Ano"));
        for (cdsCT_Ano.first(); !cdsCT_Ano.eof(); cdsCT_Ano.next())
            cbAno_Referencia->addItem(QString::number(Campo_Inteiro(cdsCT_Ano, "Ano")));
        cdsCT_Ano.close();
        // An empty combo box selects its first item as soon as one is added; -1 undoes that, so
        // the year must be picked and Verificar_Parametros can notice when it was not.
        cbAno_Referencia->setCurrentIndex(-1);
    }

    auto meio = form.row();
    rgForma_Escrituracao_Contabil =
        meio.add(QStringLiteral("rgForma_Escrituracao_Contabil"), new vx::DBRadioGroup, QStringLiteral("Forma de Escrituração Contábil"));
    rgForma_Escrituracao_Contabil->setTitle(QStringLiteral("Forma de Escrituração Contábil"));
    rgForma_Escrituracao_Contabil->setItems({QStringLiteral("G - Livro Diário (Completo, sem escrituração auxiliar)")}, {QStringLiteral("G")});
    rgForma_Escrituracao_Contabil->setItemIndex(0);
    cbTodas_Filiais = meio.add(QStringLiteral("cbTodas_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    cbTodas_Filiais->setChecked(true);
    meio.stretch();

    {
        auto g = form.group(QStringLiteral("gbRegistro_I"), QStringLiteral("Registro I"));
        const QStringList &registros = Registros_Bloco_I();
        // Four labels to a row: the eight registers fill two rows, I001 to I100 and I150 to I990.
        // The inner limit keeps a last row shorter than four within the list. Each label is stored
        // under its register, the key that the counts also use.
        for (int i = 0; i < registros.size(); i += 4) {
            auto linha = g.row();
            for (int k = i; k < std::min(i + 4, int(registros.size())); ++k)
                Totalizadores[registros[k]] = linha.label(QStringLiteral("lblTotalizador_Manad_Registro_") + registros[k], QString());
            linha.stretch();
        }
    }

    auto botoes = form.row();
    lblProcessando = botoes.label(QStringLiteral("lblProcessando"), QStringLiteral("Processando ... Aguarde"));
    QFont negrito = lblProcessando->font();
    negrito.setBold(true);
    lblProcessando->setFont(negrito);
    QPalette vermelho = lblProcessando->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    lblProcessando->setPalette(vermelho);
    lblProcessando->setVisible(false);
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });
    TmrPiscando = Criar_Temporizador_Piscando(this, lblProcessando);
    Atualizar_Totalizadores();
}

// The list decides three things at once: the labels on the window, the registers summed into I990,
// and the 9900 count lines with their order. A register written through Escrever but absent here
// would be in the file and in none of these totals.
const QStringList &TfrmCT_Manad_RegistroI::Registros_Bloco_I()
{
    static const QStringList registros = {"I001", "I005", "I050", "I100", "I150", "I200", "I250", "I990"};
    return registros;
}

// Bars stand between the fields, and Barra_Final adds one at the end: I001 with the field 0 gives
// "I001|0|" with it and "I001|0" without. An empty field still gets its bar, so the fields after
// it keep their positions.
QString TfrmCT_Manad_RegistroI::Linha(const QString &Registro, const QStringList &Campos, bool Barra_Final)
{
    QString linha = Arquivo_SPED::Campo(Registro);
    for (const QString &c : Campos)
        linha += QLatin1Char('|') + Arquivo_SPED::Campo(c);
    return Barra_Final ? linha + QLatin1Char('|') : linha;
}

// Groups 1, 2 and 4 keep their number, 3 becomes 5, and 5 and 6 share 9. Any other group returns
// an empty text, which Escrever_Plano_de_Contas takes as the signal to stop.
QString TfrmCT_Manad_RegistroI::Retornar_Codigo_Natureza_Conta(qint64 ID_Plano_Conta_Grupo)
{
    switch (ID_Plano_Conta_Grupo) {
    case 1:
        return QStringLiteral("1");
    case 2:
        return QStringLiteral("2");
    case 3:
        return QStringLiteral("5");
    case 4:
        return QStringLiteral("4");
    case 5:
    case 6:
        return QStringLiteral("9");
    default:
        return {};
    }
}

// Takes the list built by Saldos_I155 and fills positions 1 and 5, counted from 0, with "C" where
// they came empty; the other positions pass unchanged. The list must hold at least six items.
QStringList TfrmCT_Manad_RegistroI::Saldos_I150(const QString &Tipo, const vx::Decimal &Inicial, const vx::Decimal &Debitos,
                                                const vx::Decimal &Creditos)
{
    QStringList saldos = Ecd::Saldos_I155(Tipo, Inicial, Debitos, Creditos);
    for (int k : {1, 5})
        if (saldos[k].isEmpty())
            saldos[k] = QStringLiteral("C");
    return saldos;
}

bool TfrmCT_Manad_RegistroI::Verificar_Parametros()
{
    if (fneArquivo_a_Ser_Gerado->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o arquivo a ser gerado"));
        return false;
    }
    if (cbAno_Referencia->currentIndex() < 0 || cbAno_Referencia->currentText().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Ano de Referência"));
        return false;
    }
    if (rgForma_Escrituracao_Contabil->itemIndex() < 0) {
        vx::information(QStringLiteral("Obrigatório selecionar a Forma de Escrituração Contábil"));
        return false;
    }
    return true;
}

void TfrmCT_Manad_RegistroI::btnProcessarClick()
{
    // Cleared before the checks, so a refused run also wipes the counts of the one before.
    // Total_Bloco_I_ must start at 0 because Gerar_Arquivo only adds to it.
    Totais_.clear();
    Total_Bloco_I_ = 0;
    Atualizar_Totalizadores();
    if (!Verificar_Parametros())
        return;
    Ano = cbAno_Referencia->currentText().trimmed().toInt();
    // Another file needs the window opened again; the button stays off while the run lets
    // other clicks through.
    gbArquivo_Gerado->setEnabled(false);
    rgForma_Escrituracao_Contabil->setEnabled(false);
    const QString nome = fneArquivo_a_Ser_Gerado->text().trimmed();
    if (!Executar_Geracao(btnProcessar, [&] { Gerar_Arquivo(QDir::fromNativeSeparators(nome)); }))
        return;
    vx::information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso"));
}

void TfrmCT_Manad_RegistroI::Gerar_Arquivo(const QString &Caminho)
{
    // The destructor runs on every way out, an exception included, so Saida_ does not keep
    // pointing at the local output and the accounts of this run are dropped. Being declared before
    // saida, it is destroyed after it, so it must not write through Saida_.
    struct Sem_Saida {
        TfrmCT_Manad_RegistroI *w;
        ~Sem_Saida()
        {
            w->Saida_ = nullptr;
            w->RxMDPlano_de_Contas.clear();
        }
    } sem_saida{this};
    vx::TextFileOutput saida(Caminho);
    Saida_ = &saida;
    Piscando piscando(TmrPiscando, lblProcessando);
    Atualizar_Totalizadores();
    Lista_Empresas = Montar_Lista_Empresas_do_Grupo(cdsPG_Empresa, cbTodas_Filiais->isChecked());

    Escrever(QStringLiteral("I001"), {QStringLiteral("0")});
    Escrever(QStringLiteral("I005"), {rgForma_Escrituracao_Contabil->value(), QString()});
    Escrever_Plano_de_Contas();
    Abrir_Centros_Custo_Gerais(cdsPG_Centro_Custo, Lista_Empresas);
    for (cdsPG_Centro_Custo.first(); !cdsPG_Centro_Custo.eof(); cdsPG_Centro_Custo.next())
        Escrever(QStringLiteral("I100"), {QStringLiteral("01012007"), Remover_Acentos(Campo_Texto(cdsPG_Centro_Custo, "Codigo_Centro_Custo")).trimmed(),
                                          Campo_Texto(cdsPG_Centro_Custo, "Descricao_CC").trimmed()});
    cdsPG_Centro_Custo.close();
    Escrever_Saldos_Mensais();
    Escrever_Lancamentos();
    Escrever_Encerramento();

    // The closing line counts the block with itself; the count lines are counted nowhere.
    Totais_[QStringLiteral("I990")] = 1;
    // The sum includes the I990 line that is about to be written: counts of 1, 1, 3, 2, 12, 4 and
    // 1, plus the 1 for I990, give 25.
    for (const QString &registro : Registros_Bloco_I())
        Total_Bloco_I_ += Totais_.value(registro);
    // Written directly, not through Escrever, which would count it a second time and end it with a
    // bar.
    saida.writeLine(Linha(QStringLiteral("I990"), {QString::number(Total_Bloco_I_)}, false));
    for (const QString &registro : Registros_Bloco_I())
        saida.writeLine(Linha(QStringLiteral("9900"), {registro, QString::number(Totais_.value(registro))}, false));
    Atualizar_Totalizadores();
    saida.commit();
}

// The count goes up after the line has been handed to the output, and the label follows at once,
// so the window shows the progress. It may only be called while Gerar_Arquivo holds Saida_ open.
void TfrmCT_Manad_RegistroI::Escrever(const QString &Registro, const QStringList &Campos)
{
    Saida_->writeLine(Linha(Registro, Campos, true));
    ++Totais_[Registro];
    Atualizar_Totalizadores();
}

// Asks for the balances of the whole year, 1 January to 31 December, for the chosen companies, and
// writes one I050 line per account in the reply. The reply decides which accounts appear; the
// chart loaded into Plano_ supplies their group, type, level and parent.
void TfrmCT_Manad_RegistroI::Escrever_Plano_de_Contas()
{
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("processar_balancete_patrimonial"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("empresas_a_serem_filtradas"), Lista_Empresas);
    Adicionar_Elemento_XML(pedido, QStringLiteral("data_inicial"), QDate(Ano, 1, 1).toString(QStringLiteral("dd/MM/yyyy")));
    Adicionar_Elemento_XML(pedido, QStringLiteral("data_final"), QDate(Ano, 12, 31).toString(QStringLiteral("dd/MM/yyyy")));
    RxMDPlano_de_Contas = Processar_Balancete(pedido);
    Plano_.Carregar(cdsCT_Plano_Conta, frmMain->Empresa_Atual);
    for (const Linha_Balancete &linha : RxMDPlano_de_Contas) {
        const Plano_de_Contas_Arquivo::Conta &conta = Plano_.Exigir(linha.ID_Conta_Contabil);
        const QString natureza = Retornar_Codigo_Natureza_Conta(conta.Grupo);
        // Checked before the line is written, so no I050 goes out with an empty nature code.
        if (natureza.isEmpty())
            Interromper_Arquivo(
                QStringLiteral("A conta contábil %1 não pertence a um grupo de contas de 1 a 6; corrija o Plano de Contas.").arg(linha.ID_Conta_Contabil));
        Nivel_Conta_Contabil = Plano_.Nivel(linha.ID_Conta_Contabil);
        // An account without a totalizing parent gets an empty field. The description is cut to
        // its first 60 characters before the accents are removed.
        Escrever(QStringLiteral("I050"), {QStringLiteral("01012007"), natureza, Ecd::Tipo_da_Conta(conta.Lancamento_ou_Totalizadora),
                                          QString::number(Nivel_Conta_Contabil), Ecd::Codigo_da_Conta(linha.ID_Conta_Contabil),
                                          conta.Totalizadora.isEmpty() ? QString() : Ecd::Codigo_da_Conta(conta.Totalizadora),
                                          Remover_Acentos(linha.Descricao_Conta_Contabil.left(60))});
    }
}

// Makes one balance request per account and month, so 200 accounts mean 2400 requests, and the
// length of a run grows with the chart. Lines come out by account, then by month, in the account
// order of the year's balances.
void TfrmCT_Manad_RegistroI::Escrever_Saldos_Mensais()
{
    const QString ano = QString::number(Ano);
    for (const Linha_Balancete &linha : RxMDPlano_de_Contas)
        for (int mes = 1; mes <= 12; ++mes) {
            // Two digits, because the month is sent and written that way: March of 2023 becomes
            // "03" in the request and "032023" in the line.
            const QString mm = Completar_Zeros_Esquerda(QString::number(mes), 2);
            QDomDocument pedido;
            Criar_Raiz_XML(pedido, QStringLiteral("processar_balancete_patrimonial"));
            Adicionar_Elemento_XML(pedido, QStringLiteral("empresas_a_serem_filtradas"), Lista_Empresas);
            Adicionar_Elemento_XML(pedido, QStringLiteral("ano"), ano);
            Adicionar_Elemento_XML(pedido, QStringLiteral("mes"), mm);
            // The code as stored: a code with leading zeros still names its account.
            Adicionar_Elemento_XML(pedido, QStringLiteral("contas_a_serem_filtradas"), linha.ID_Conta_Contabil);
            const std::vector<Linha_Balancete> resposta = Processar_Balancete(pedido);
            const Linha_Balancete *saldo = primeira(resposta);
            // No balance for the month means no line, not a line of zeros.
            if (!saldo)
                continue;
            const Plano_de_Contas_Arquivo::Conta &conta = Plano_.Exigir(saldo->ID_Conta_Contabil);
            // Only accounts of type "A" get balance lines. The others are passed over after their
            // request, as the type is looked up for the account named in the reply.
            if (Ecd::Tipo_da_Conta(conta.Lancamento_ou_Totalizadora) != QLatin1String("A"))
                continue;
            Escrever(QStringLiteral("I150"), QStringList{Ecd::Codigo_da_Conta(saldo->ID_Conta_Contabil), mm + ano}
                                                 + Saldos_I150(conta.Tipo, saldo->Saldo_Inicial, saldo->Total_de_Debitos, saldo->Total_de_Creditos));
        }
}

// Works in two levels: the outer select yields each distinct batch, identifier and date, and the
// inner one fetches the lines that share them. Null identifiers are read as 0 in both; otherwise
// an entry without one would find no lines.
void TfrmCT_Manad_RegistroI::Escrever_Lancamentos()
{
    const QString de = vx::sqlDate(QDate(Ano, 1, 1)), ate = vx::sqlPeriodEnd(QDate(Ano, 12, 31));
    // One entry per batch, identifier and date; closing entries are batch 7.
    Reabrir_Tabela(cdsLancamento_Contabil,
                   QStringLiteral("Select L.ID_Lote, IsNull(L.Identificador_Lancto, 0) as Identificador_Lancto, L.Data_do_Lancamento,"
                                  " Case When L.ID_Lote = 7 Then 'E' Else 'N' End as IND_LCTO  From CT_Lancamento L"
                                  "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento >= %2    and L.Data_do_Lancamento <= %3"
                                  "  Group By L.ID_Lote, IsNull(L.Identificador_Lancto, 0), L.Data_do_Lancamento"
                                  "  Order By IsNull(L.Identificador_Lancto, 0), L.Data_do_Lancamento, L.ID_Lote")
                       .arg(Lista_Empresas, de, ate));
    // An entry's lines; the larger side is the line's amount, equal sides (nulls as 0) are the debit with "C".
    const QString partidas = QStringLiteral(
        "Select L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0') as Codigo_Centro_Custo,"
        " Case When IsNull(L.Valor_Credito, 0) > IsNull(L.Valor_Debito, 0) Then IsNull(L.Valor_Credito, 0) Else IsNull(L.Valor_Debito, 0) End"
        " as Valor_Lancamento,"
        " Case When IsNull(L.Valor_Debito, 0) > IsNull(L.Valor_Credito, 0) Then 'D' Else 'C' End as Indicador_Natureza_Partida,"
        " RTrim(L.Historico_do_Lancamento) as Historico_do_Lancamento  From CT_Lancamento L"
        "  Left Join CT_Parametro P On P.ID_Empresa = L.ID_Empresa  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
        "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento = %2    and L.ID_Lote = %3    and IsNull(L.Identificador_Lancto, 0) = %4"
        "  Order By L.ID_Lancamento");
    // The cost centre of a line is the general one set for its company in CT_Parametro; the left
    // joins keep the lines of companies without it, which then carry "0".
    for (cdsLancamento_Contabil.first(); !cdsLancamento_Contabil.eof(); cdsLancamento_Contabil.next()) {
        const qint64 lote = Campo_Inteiro(cdsLancamento_Contabil, "ID_Lote");
        const qint64 identificador = Campo_Inteiro(cdsLancamento_Contabil, "Identificador_Lancto");
        // Kept with its time, because the inner select compares the column for equality: an entry
        // stored at 14:30 would not equal midnight of its day. The written date and the number use
        // the day alone.
        const QDateTime data = cdsLancamento_Contabil.fieldByName(QStringLiteral("Data_do_Lancamento"))->asDateTime();
        const QString numero = Ecd::Numero_do_Lancamento(lote, identificador, data.date());
        const QString indicador = Campo_Texto(cdsLancamento_Contabil, "IND_LCTO");
        Reabrir_Tabela(cdsPartida_Lancamento, partidas.arg(Lista_Empresas, vx::sqlDateTime(data), vx::sqlNumber(lote), vx::sqlNumber(identificador)));
        // One I200 per line of the entry, all with the same number and indicator. A debit of 100
        // with no credit gives 100 and "D"; a credit of 80 with no debit gives 80 and "C". The
        // fourth and seventh fields are left blank.
        for (cdsPartida_Lancamento.first(); !cdsPartida_Lancamento.eof(); cdsPartida_Lancamento.next())
            Escrever(QStringLiteral("I200"),
                     {Arquivo_SPED::Data(data.date()), Ecd::Codigo_da_Conta(Campo_Texto(cdsPartida_Lancamento, "ID_Conta_Contabil")),
                      Campo_Texto(cdsPartida_Lancamento, "Codigo_Centro_Custo").trimmed(), QString(),
                      Arquivo_SPED::Valor(Campo_Valor(cdsPartida_Lancamento, "Valor_Lancamento")),
                      Campo_Texto(cdsPartida_Lancamento, "Indicador_Natureza_Partida"), QString(), numero, indicador,
                      Campo_Texto(cdsPartida_Lancamento, "Historico_do_Lancamento").trimmed()});
    }
    cdsPartida_Lancamento.close();
    cdsLancamento_Contabil.close();
}

// Derives the balances from the entries of batch 7 as debits minus credits per account. The
// accounts set for the year's profit and loss are left out; IsNull turns an unset one into an
// empty text, because a comparison with null is never true and would drop the row.
void TfrmCT_Manad_RegistroI::Escrever_Encerramento()
{
    // The result accounts' balances before closing, from the closing entries.
    Reabrir_Tabela(cdsLancamento_Contabil,
                   QStringLiteral("Select L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0') as Codigo_Centro_Custo,"
                                  " Sum(IsNull(L.Valor_Debito, 0)) - Sum(IsNull(L.Valor_Credito, 0)) as Saldo_Anterior  From CT_Lancamento L"
                                  "  Left Join CT_Parametro P On P.ID_Empresa = L.ID_Empresa"
                                  "  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
                                  "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento >= %2    and L.Data_do_Lancamento <= %3    and L.ID_Lote = 7"
                                  "    and L.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Lucros_do_Exercicio, '')"
                                  "    and L.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Prejuizos_do_Exercicio, '')"
                                  "  Group By L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0')"
                                  "  Order By L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0')")
                       .arg(Lista_Empresas, vx::sqlDate(QDate(Ano, 1, 1)), vx::sqlPeriodEnd(QDate(Ano, 12, 31))));
    const QString fim = Arquivo_SPED::Data(QDate(Ano, 12, 31));
    for (cdsLancamento_Contabil.first(); !cdsLancamento_Contabil.eof(); cdsLancamento_Contabil.next()) {
        const vx::Decimal saldo = Campo_Valor(cdsLancamento_Contabil, "Saldo_Anterior");
        // The side is the opposite of the closing entry's, since that entry goes against the
        // balance it clears: a closing debit of 500 means the account held 500 of credit, so 500
        // goes out with "C"; a closing credit of 300 gives -300 and goes out as 300 with "D". A
        // zero result takes "C".
        Escrever(QStringLiteral("I250"), {fim, Ecd::Codigo_da_Conta(Campo_Texto(cdsLancamento_Contabil, "ID_Conta_Contabil")),
                                          Arquivo_SPED::Valor(saldo.abs()), saldo.isNegative() ? QStringLiteral("D") : QStringLiteral("C")});
    }
    cdsLancamento_Contabil.close();
}

void TfrmCT_Manad_RegistroI::Atualizar_Totalizadores() { Mostrar_Totalizadores(Totalizadores, Totais_); }

void registerWindows_UfrmCT_Manad_RegistroI()
{
    vx::registerWindow<TfrmCT_Manad_RegistroI>(QStringLiteral("TfrmCT_Manad_RegistroI"));
}
