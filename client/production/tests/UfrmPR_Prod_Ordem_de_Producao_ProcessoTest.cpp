// The shop floor's process work: the header and one panel per live destination, the production
// inputs with their gross-versus-net rule and command, the raw material, the finish, the
// by-product, and the cutting machine's exchange files. The exported file is read by a parser
// written here from the published layout (docs/formats.md), byte by byte, and by xmllint.

#include "client/production/Producao_Arquivos_Maquina.h"
#include "client/production/UfrmPR_Prod_Data_Hora_Finalizacao_Processo.h"
#include "client/production/UfrmPR_Prod_Ordem_de_Producao_Processo.h"
#include "client/production/UfrmPR_Seleciona_Sucata.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <cctype>

using namespace vx::test;

namespace {

// Order 1234, process 2 (on-line slitter 3, started, lot A/45 of supplier USIMINAS in location
// RUA 3) has three live destinations: 10 for sales order 900/1 (tolerances 0,05 / 0,10 on
// 2,00 mm, representative REPRES SUL), 11 for the next process (no own sales item; the next
// item is 901/2), 12 to stock; 13 is cancelled. Process 3 takes 11's lot on guillotine 1 (a
// cancelled process 4 on slitter 3 takes it too). Order 1235's process 1 works a third party's
// lot (owner 9), has no destination and was never started. Scrap type 60 is group 6,
// subgroup 7.
const QString kChaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 1);
INSERT INTO PG_Terceiro (ID_Terceiro, Nome_Fantasia, Razao_Social) VALUES (1, 'VANDRELUX', 'VANDRELUX AÇOS'),
  (2, 'USIMINAS', 'USIMINAS S.A.'), (3, 'ACME', 'ACME ESTAMPARIA LTDA'), (9, 'OUTRO', 'OUTRO DONO LTDA');
INSERT INTO PG_Representante (ID_Representante, Nome_Razao_Representante) VALUES (5, 'REPRES SUL');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, Embalagem_Disponivel) VALUES (2, 1, 'PALETE DE MADEIRA', 'S');
INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda'), (2, 'Próximo Processo'),
  (3, 'Estoque');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (7, 1, 'SLITTER', 'CORTE LONGITUDINAL'), (8, 1, 'GUILHOTINA', 'CORTE TRANSVERSAL');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line)
  VALUES (3, 1, 'SLITTER 3', 'SLITTER 3', 'S', 'S'), (4, 1, 'GUILHOTINA 1', 'GUILHOTINA 1', 'S', 'N');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Espessura_Lote, Largura_Lote,
  Comprimento_Lote, Quantidade_Lote, Observacao_Lote) VALUES
  (1, 'A', 45, 'BOBINA SAE 1008 2,00 X 1200 AÇO', 2, 1, 2, 1200, 0, 12.5, 'Lote oxidado'),
  (1, 'A', 101, 'TIRA 2,00 X 300', NULL, 1, 2, 300, 0, 2.5, NULL), (1, 'A', 102, 'TIRA 2,00 X 600', NULL, 1, 2, 600, 0, 3, NULL),
  (1, 'A', 103, 'TIRA 2,00 X 300 ESTOQUE', NULL, 1, 2, 300, 0, 4, NULL), (1, 'A', 104, 'CANCELADA', NULL, 1, 2, 300, 0, 1, NULL),
  (1, 'B', 46, 'BOBINA DE TERCEIRO', 2, 9, 3, 1000, 0, 8, NULL);
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (7, 'RUA 3');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 45, 1, 1, 7, 10.5);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante) VALUES (900, 1, 3, 5);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Descricao_Material_PV, Ondulacao_PV, Observacao_PV,
  Aplicacao_Final_PV, Diametro_Interno_Min_PV, Diametro_Interno_Max_PV) VALUES (900, 1, 1, 'TIRA SAE 1008', 3, 'Sem óleo', 'Estampagem', 508, 510);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Descricao_Material_PV, Peso_Maximo_Rolo_PV, Ondulacao_PV,
  Rebarba_PV, Codigo_Material_no_Cliente, Descricao_Material_Vendido) VALUES (901, 2, 1, 'BLANK PROX', 2.5, 4, 0.1, 'CX-1', 'BLANK 2,00');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo,
  Data_Inicio_Processo, Observacao_Processo, Qtde_Puxadas_Processo, Altura_Processo) VALUES
  (1234, 2, 1, 'S', 7, 'A', 45, 1, 1, 10, 3, 2, '2024-03-15 08:00:00', 'Cuidado & atenção', 2, 0),
  (1234, 3, 1, 'S', 8, 'A', 102, 1, 1, 3, 4, 1, NULL, NULL, NULL, NULL),
  (1234, 4, 1, 'S', 7, 'A', 102, 1, 1, 3, 3, 4, NULL, NULL, NULL, NULL),
  (1235, 1, 1, 'S', 7, 'B', 46, 1, 9, 8, 3, 2, NULL, NULL, NULL, NULL),
  (1236, 1, 2, 'S', 7, 'A', 45, 1, 1, 8, 3, 2, NULL, NULL, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  Descricao_Plano_Corte, Quantidade_Proc_Item) VALUES (1234, 2, 1, 1, 'TIRAS 2,00 X 300', 5.5), (1234, 2, 2, 1, 'TIRAS 2,00 X 600', 4);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino, Peso_Max_OP_Proc_Item_Destino,
  Qtde_Estrados_Necessarios, ID_Embalagem, Espessura_Lote_Filho, Largura_Lote_Filho, Compr_Lote_Filho, Descricao_Destino, ID_Terceiro_Filho,
  ID_Tipo_Processo, Tolerancia_para_Produto_Final, Tolerancia_Espessura_Min, Tolerancia_Espessura_Max, Proximo_Processo_ID_PV,
  Proximo_Processo_ID_PV_Item, Producao_Peso_Liquido, Producao_Peso_Bruto, ID_Resp_Cancelamento) VALUES
  (10, 1, 1234, 2, 1, 1, 'A', 101, 900, 1, '2024-04-01', 2.5, 4, 1.2, 2, 2, 2, 300, 0, 'ACME (PV: 000900/01 - 01/04/2024)', 3, NULL,
   'S', 0.05, 0.10, NULL, NULL, NULL, NULL, NULL),
  (11, 1, 1234, 2, 1, 2, 'A', 102, NULL, NULL, NULL, 3, 0, NULL, NULL, NULL, 2, 600, 0, 'GUILHOTINA', 1, 8,
   'N', NULL, NULL, 901, 2, 1.1, 1.2, NULL),
  (12, 1, 1234, 2, 2, 3, 'A', 103, NULL, NULL, NULL, 4, 0, NULL, NULL, NULL, 2, 300, 0, 'Estoque', 1, NULL,
   'N', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (13, 1, 1234, 2, 2, 3, 'A', 104, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 2, 300, 0, 'Estoque', 1, NULL,
   'N', NULL, NULL, NULL, NULL, NULL, NULL, 1);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (60, 1, 6, 7, 'SUCATA'), (61, 1, 6, 9, 'SUCATA DE TERCEIROS');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel) VALUES
  (600, 1, 60, 'KG', 'SUCATA DE AÇO', 'S'), (610, 1, 61, 'KG', 'SUCATA DE TERCEIROS', 'S');
)");

// Fixture for the process window. It adds to the database rows a pair of exchange folders, which
// the main window hands to the export and import code, and a fixed clock.
class Chao : public RegistroTeste {
protected:
    Chao() : RegistroTeste(kChaoFixture)
    {
        session.server.grant({"Processo_Fabricacao"});
        exportacao = QDir(session.systemFolder()).filePath(QStringLiteral("STAM/Exportacao"));
        importacao = QDir(session.systemFolder()).filePath(QStringLiteral("STAM/Importacao"));
        // The folders must exist before an export or import; mkpath also creates the STAM level
        // above them and succeeds if they are already there.
        QDir().mkpath(exportacao);
        QDir().mkpath(importacao);
        session.main().Diretorio_Exportacao_Ordem_de_Producao_Processo = exportacao;
        session.main().Diretorio_Importacao_Ordem_de_Producao_Processo = importacao;
    }

    // Opens the window on one process, by default 1234/2 with its three live destinations. The
    // values are set before showWindow because the header and the panels are filled from them when
    // the window is shown. anterior is the window that opened this one; it matters to the
    // by-product button and must outlive the returned window.
    std::unique_ptr<TfrmPR_Prod_Ordem_de_Producao_Processo> janela(int ordem = 1234, int processo = 2, bool online = true,
                                                                   QObject *anterior = nullptr)
    {
        auto w = std::make_unique<TfrmPR_Prod_Ordem_de_Producao_Processo>(&session.main());
        w->ID_Ordem_Producao = ordem;
        w->ID_Ordem_Producao_Processo = processo;
        w->Recurso_Online = online;
        // Resource 3 fits both processes the tests open, 1234/2 and 1235/1.
        w->ID_Recurso_Atual = 3;
        w->Tela_ou_Formulario_Anterior = anterior;
        showWindow(w.get());
        return w;
    }

    // The labels of a panel carry its two-digit number as a suffix, counted from 01, while the
    // Paineis vector counts from 0: lblQtde02 belongs to Paineis[1].
    static QString texto(QWidget *w, const QString &nome) { return find<QLabel>(w, nome)->text(); }
    QStringList enviados(const char *nome) const { return comandosEnviados(session.server, QString::fromLatin1(nome)); }

    // Puts a file into the import folder. ASSERT_TRUE needs a function returning void and leaves
    // only this helper when it fails; the calling test goes on. The file is closed when f goes out
    // of scope, before the window can read it.
    void escrever(const QString &nome, const QByteArray &bytes)
    {
        QFile f(QDir(importacao).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Lists subfolders as well as files, sorted by name, so a test can compare the whole content
    // of the folder and see that a directory named like a return file was left alone.
    QStringList naImportacao() const { return QDir(importacao).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

    QString exportacao, importacao;
    // Ten hours after the start of process 1234/2 at 08:00, and later than both finishing times
    // chosen in the tests, 07:00 and 17:45.
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(18, 0, 0))};
};

// A return file as the machine writes it: Windows-1252, one element a line, indented.
QByteArray retornoMaquina(int ordem, int processo, const QString &liquido = QStringLiteral("2,45"))
{
    // The line breaks, the indentation and the declaration are there to be dropped: the command
    // forwarded to the server must hold none of them. The three arg calls fill %1 to %3 in order;
    // only the net weight can be varied besides the numbers, so that two returns for one process
    // can be told apart.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<retorno_ordem_de_producao_e_processo>\r\n"
                          "  <ordem_de_producao>%1</ordem_de_producao>\r\n  <ordem_de_producao_processo>%2</ordem_de_producao_processo>\r\n"
                          "  <plano_de_corte>\r\n    <item>1</item>\r\n    <lote_gerado>A000101</lote_gerado>\r\n"
                          "    <peso_liquido>%3</peso_liquido>\r\n    <peso_bruto>2,5</peso_bruto>\r\n"
                          "    <quantidade_de_fardos>2</quantidade_de_fardos>\r\n    <quantidade_de_pecas>4</quantidade_de_pecas>\r\n"
                          "  </plano_de_corte>\r\n</retorno_ordem_de_producao_e_processo>\r\n")
        .arg(ordem)
        .arg(processo)
        .arg(liquido)
        .toLatin1();
}

// ---- An independent reader of the export file, from its published layout: the declaration,
// then elements without attributes, white space or line breaks; text in Latin-1 bytes with
// the five XML entities; an empty element may be written <name/>.
struct ChaoNo {
    // One element of the file. The reader fills either Texto or Filhos, and neither for an empty
    // element.
    QString Nome, Texto;
    std::vector<ChaoNo> Filhos;
    // Finds the first child of that name, so the repeated plano_de_corte elements have to be
    // reached by index instead. A missing child records a test failure and yields an empty node;
    // that node is static so that the returned reference stays valid and the remaining checks
    // still run.
    const ChaoNo &filho(const QString &nome) const
    {
        for (const ChaoNo &f : Filhos)
            if (f.Nome == nome)
                return f;
        ADD_FAILURE() << "missing " << nome.toStdString();
        static const ChaoNo vazio;
        return vazio;
    }
    // Keeps order and repetitions, so comparing the result with a list checks the sequence of the
    // elements and not just their presence.
    QStringList nomes() const
    {
        QStringList n;
        for (const ChaoNo &f : Filhos)
            n << f.Nome;
        return n;
    }
};

// Recursive-descent reader with a single cursor, p_, that moves forward over the bytes. Each
// method consumes what it recognises and leaves p_ on the next unread byte. Errors are recorded as
// test failures, not thrown, so parsing always runs to an end and returns a node.
class ChaoLeitor {
public:
    // Expects the bytes after the XML declaration; the question mark of a declaration would be
    // reported as a missing element name.
    explicit ChaoLeitor(QByteArray bytes) : b_(std::move(bytes)) {}
    // Reads the one root element and insists that nothing follows it, so even a final line break
    // counts as a failure. Call it once per reader, since the cursor is left at the end.
    ChaoNo raiz()
    {
        ChaoNo no = elemento();
        if (p_ != b_.size())
            ADD_FAILURE() << "bytes after the root element at " << p_;
        return no;
    }
    int posicao = 0;

private:
    // Reads one element from its opening bracket to the end of its closing tag and calls itself
    // for the children. The opening bracket is consumed first, so each call moves the cursor
    // unless it already stands at the end.
    ChaoNo elemento()
    {
        ChaoNo no;
        esperar('<');
        no.Nome = nome();
        if (b_.mid(p_, 2) == "/>") {
            p_ += 2;
            return no;
        }
        esperar('>');
        // The bytes after the start tag decide the form: a bracket that does not begin an end tag
        // means children, anything else means text, including the empty text of <a></a>. White
        // space between tags is thereby caught: in "<a> <b>" the blank is taken as text, and the
        // slash expected after the next bracket is not there.
        if (b_.mid(p_, 2) != "</" && p_ < b_.size() && b_[p_] == '<') {
            // The check against the size ends the loop on broken input, where no end tag ever
            // comes; a failed esperar puts the cursor there.
            while (b_.mid(p_, 2) != "</" && p_ < b_.size())
                no.Filhos.push_back(elemento());
        } else {
            // The text is cut at the next raw bracket before the entities are decoded, so a
            // bracket written as &lt; cannot be mistaken for a tag.
            QByteArray bruto;
            while (p_ < b_.size() && b_[p_] != '<')
                bruto += b_[p_++];
            no.Texto = entidades(QString::fromLatin1(bruto));
        }
        esperar('<');
        esperar('/');
        // Reading the name here also consumes it, which leaves the cursor on the closing bracket
        // expected next.
        if (nome() != no.Nome)
            ADD_FAILURE() << "end tag does not close " << no.Nome.toStdString();
        esperar('>');
        return no;
    }
    // Accepts letters, digits and underscores. An attribute is therefore rejected without a check
    // of its own: the name ends at the blank, and the caller then expects a bracket.
    QString nome()
    {
        QByteArray n;
        // The cast is needed because isalnum is undefined for negative values, which bytes from
        // 0x80 up have where char is signed.
        while (p_ < b_.size() && (std::isalnum(static_cast<unsigned char>(b_[p_])) || b_[p_] == '_'))
            n += b_[p_++];
        if (n.isEmpty())
            ADD_FAILURE() << "element name expected at " << p_;
        return QString::fromLatin1(n);
    }
    // Consumes exactly one given byte or records a failure.
    void esperar(char c)
    {
        if (p_ >= b_.size() || b_[p_] != c) {
            ADD_FAILURE() << "'" << c << "' expected at " << p_;
            // Jumping to the end stops the loops of elemento() after an error. Further failures
            // may follow from the same cause, so the first one reported is the one to look at.
            p_ = int(b_.size());
            return;
        }
        ++p_;
    }
    static QString entidades(QString t)
    {
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        // The ampersand has to come last. "&amp;lt;" stands for the text "&lt;"; decoding &amp;
        // first would produce "&lt;" and then turn it into a bracket.
        return t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    QByteArray b_;
    int p_ = 0;
};

// Compared byte for byte with the start of the file, so the spelling ISO8859-1 and the blank
// before the closing question mark are part of the expected layout.
const QByteArray kChaoDeclaracao = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?>");
// The order counts. Ten header elements are followed by one plano_de_corte per live destination of
// 1234/2; the cancelled destination 13 adds none.
const QStringList kChaoProcesso = {"ordem_de_producao", "ordem_de_producao_processo", "numero_do_lote_pai", "descricao_do_lote_pai",
                                   "descricao_do_recurso", "quantidade_da_materia_prima", "quantidade_do_processo", "espessura",
                                   "largura", "comprimento", "plano_de_corte", "plano_de_corte", "plano_de_corte"};
// Each destination must write this full list, whatever its kind: a value that does not apply is
// written as empty or zero and its element is not left out, as the checks on the stock destination
// show.
const QStringList kChaoPlano = {"item", "descricao", "lote_gerado", "descricao_lote_gerado", "quantidade", "peso_maximo_do_fardo",
                                "quantidade_maxima_de_fardos_ou_estrados", "quantidade_de_pecas", "espessura_lote_gerado",
                                "largura_lote_gerado", "comprimento_lote_gerado", "embalagem", "proximo_processo", "observacao",
                                "pedido_de_venda", "data_de_entrega", "nome_do_cliente", "pedido_de_compra_do_cliente",
                                "codigo_material_do_cliente", "descricao_material_vendido", "tolerancia_espessura_minima",
                                "tolerancia_espessura_maxima", "tolerancia_largura_minima", "tolerancia_largura_maxima",
                                "tolerancia_comprimento_minimo", "tolerancia_comprimento_maximo"};

} // namespace

TEST_F(Chao, Abre_CabecalhoEUmPainelPorDestinoVivo)
{
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), "Produção Ordem de Producao Processo");
    EXPECT_EQ(w->lblTitulo->text(), "Ordem de Produção : 1234/2");
    EXPECT_EQ(w->lblLote->text(), "A000045 - BOBINA SAE 1008 2,00 X 1200 AÇO");
    EXPECT_EQ(w->lblFornecedor->text(), "USIMINAS");
    EXPECT_EQ(w->lblProcesso->text(), "SLITTER");
    EXPECT_EQ(w->lblLocal->text(), "RUA 3");
    // Balance and process quantity come from different rows: 10.5 from the balance of the lot, 10
    // from the process. The 12.5 the lot itself records is a third figure, which appears in the
    // export.
    EXPECT_EQ(w->lblQtde_Atual->text(), "10,500");
    EXPECT_EQ(w->lblQtde_Processo->text(), "10,000");
    EXPECT_EQ(w->lblPuxadas->text(), "2");
    // The stored height is 0, which is shown as blank and not as "0".
    EXPECT_EQ(w->lblAltura->text(), "");
    // The observation of the process comes first, then that of the lot, joined by a semicolon.
    EXPECT_EQ(w->lblObservacao->text(), "Cuidado & atenção; Lote oxidado");

    // Three live destinations, the cancelled one left out.
    ASSERT_EQ(w->Paineis.size(), 3u);
    // The size was asserted just before, because Paineis[1] is indexed further down and a shorter
    // vector would be read out of bounds.
    EXPECT_EQ(w->Quantidade_Total_Destinos, 3);
    EXPECT_EQ(texto(w.get(), "lblItem01"), "01");
    EXPECT_EQ(texto(w.get(), "lblItem03"), "03");
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblItem04")), nullptr);
    EXPECT_EQ(texto(w.get(), "lblPlano_Corte01"), "TIRAS 2,00 X 300");
    EXPECT_EQ(texto(w.get(), "lblQtde01"), "2,500");
    EXPECT_EQ(texto(w.get(), "lblPeso_Max01"), "1,200");
    EXPECT_EQ(texto(w.get(), "lblEmbalagem01"), "PALETE DE MADEIRA");
    EXPECT_EQ(texto(w.get(), "lblDiametro_Interno01"), " - 508 + 510");
    // The observation and the final use of the sales item, each followed by "; ", hence the
    // trailing separator.
    EXPECT_EQ(texto(w.get(), "lblObservacao01"), "Sem óleo; Estampagem; ");
    // The title follows Tolerancia_para_Produto_Final: destination 10 holds S, while destination
    // 11 holds N and gets the cutting title.
    EXPECT_EQ(texto(w.get(), "lblTitulo_Tolerancia01"), "Tolerância para Produto Final");
    // The stored tolerances are deviations from the thickness of 2,00 mm, and the label shows the
    // resulting limits: 2,00 - 0,05 = 1,95 and 2,00 + 0,10 = 2,10.
    EXPECT_EQ(texto(w.get(), "lblTolerancia_Espessura01"), "1,95 à 2,10");
    // No width tolerance is stored, so the label stays blank and does not repeat the nominal width
    // as a range.
    EXPECT_EQ(texto(w.get(), "lblTolerancia_Largura01"), "");
    EXPECT_EQ(texto(w.get(), "lblRepresentante01"), "REPRES SUL");
    EXPECT_EQ(texto(w.get(), "lblLote_Filho01"), "A000101 - ");
    EXPECT_EQ(texto(w.get(), "lblDestino01"), "ACME (PV: 000900/01 - 01/04/2024)");

    // No own sales item: the next item's roll weight, waviness, burr and sold material.
    EXPECT_EQ(texto(w.get(), "lblPeso_Maximo_Rolo02"), "2,500");
    EXPECT_EQ(texto(w.get(), "lblOndulacao02"), "4");
    EXPECT_EQ(texto(w.get(), "lblRebarba02"), "0,1");
    // The text is Descricao_Material_PV of item 901/2, not its Descricao_Material_Vendido, which
    // holds "BLANK 2,00".
    EXPECT_EQ(texto(w.get(), "lblMaterial_Vendido02"), "BLANK PROX");
    EXPECT_EQ(texto(w.get(), "lblLegenda_Empeno_Lateral02"), "") << "neither item has it: caption emptied";
    EXPECT_EQ(texto(w.get(), "lblTitulo_Tolerancia02"), "Tolerância de Corte");
    // The next process's type and the resource of the live process that takes this lot.
    EXPECT_EQ(texto(w.get(), "lblDestino02"), "GUILHOTINA-GUILHOTINA 1");
    // Weights recorded earlier are loaded into the inputs. The gross-versus-net test relies on
    // this, as it starts from the stored 1.1 and 1.2.
    EXPECT_EQ(w->Paineis[1].Peso_Liquido->value(), vx::Decimal::fromString(QStringLiteral("1.1")));
    // A stock destination shows this fixed wording instead of its stored description, "Estoque";
    // without any sales item the captions checked below are blank too.
    EXPECT_EQ(texto(w.get(), "lblDestino03"), "Produção para Estoque");
    EXPECT_EQ(texto(w.get(), "lblLegenda_Representante03"), "");
    EXPECT_EQ(texto(w.get(), "lblLegenda_Material_Vendido03"), "");
}

TEST_F(Chao, SemDestino_RodapeNoTopo_ProcessoSemInicioNaoFinaliza)
{
    // Process 1235/1 has no destination, no observation on itself or its lot, and no start date.
    // The footer with its buttons must still be usable when there is no panel above it.
    auto w = janela(1235, 1);
    EXPECT_TRUE(w->Paineis.empty());
    EXPECT_FALSE(w->lblObservacao->isVisible()) << "no observation of process or lot";
    EXPECT_TRUE(w->btnInserir_SubProduto->isVisible());
    // The missing start date stops the finish at once: no date dialog is expected and no command
    // goes out.
    messages.expect(Information, "Não é possível finalizar uma Ordem de Produção sem que a Data de Início do processo tenha sido setada!!!");
    click(w.get(), "btnFinalizacao_Processo");
    messages.verify();
    EXPECT_TRUE(enviados("finalizar_pr_prod_ordem_producao_processo").isEmpty());
}

TEST_F(Chao, PesoLiquido_SemBruto_PreencheBrutoEEnviaOsQuatroValores)
{
    auto w = janela();
    // Panel 03 is destination 12, which has no weights yet. Its gross weight is filled with the
    // typed net weight, 1,5, so the pair satisfies gross >= net without a message.
    replaceText(w.get(), "edtPeso_Liquido03", "1,5");
    leave(find<QWidget>(w.get(), "edtPeso_Liquido03"));
    EXPECT_EQ(w->Paineis[2].Peso_Bruto->value(), vx::Decimal::fromString(QStringLiteral("1.5")));
    // Leaving the input sends the command. It carries all four production values of the
    // destination, the untouched counts as 0, and item 2, because destination 12 belongs to the
    // second item of the process.
    EXPECT_EQ(enviados("atualizar_dados_processo_de_fabricacao"),
              QStringList({"<atualizar_dados_processo_de_fabricacao><id_ordem_producao>1234</id_ordem_producao>"
                           "<id_ordem_producao_processo>2</id_ordem_producao_processo><id_ordem_producao_proc_item>2"
                           "</id_ordem_producao_proc_item><id_op_proc_item_destino>12</id_op_proc_item_destino>"
                           "<producao_peso_liquido>1,5</producao_peso_liquido><producao_peso_bruto>1,5</producao_peso_bruto>"
                           "<producao_qtde_fardos>0</producao_qtde_fardos><producao_qtde_pecas>0</producao_qtde_pecas>"
                           "</atualizar_dados_processo_de_fabricacao>"}));
    EXPECT_EQ(servidor("SELECT Producao_Peso_Bruto FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino = 12"), "1.5");
}

// Both inputs keep the gross weight at or above the net weight; nothing is sent otherwise.
TEST_F(Chao, PesoBrutoMenorQueLiquido_RecusadoEmAmbasAsEntradas)
{
    // One row per entry: the input to change, the value typed, and whether it must be refused.
    struct Caso {
        const char *entrada, *valor;
        bool recusado;
    };
    // Destination 11 holds net 1,1 and gross 1,2.
    const Caso casos[] = {{"edtPeso_Bruto02", "1,0", true}, {"edtPeso_Liquido02", "10", true},
                          {"edtPeso_Bruto02", "1,1", false}, {"edtPeso_Bruto02", "1,4", false}};
    // The rows share the database and build on each other. Gross 1,0 is below net 1,1 and net 10
    // is above gross 1,2, so both are refused and 1.1/1.2 stays stored. Gross 1,1 equals the net
    // weight and is accepted, and 1,4 then replaces it.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + " " + c.valor);
        session.server.clearRecords();
        // A fresh window reads the stored weights again, so a refused entry does not carry over
        // into the next row.
        auto w = janela();
        if (c.recusado)
            messages.expect(Information, "Peso Bruto não pode ser menor que o Peso Líquido!");
        replaceText(w.get(), c.entrada, c.valor);
        leave(find<QWidget>(w.get(), c.entrada));
        messages.verify();
        // The commands were cleared at the top of the loop, so the count covers this entry alone.
        // Net 10 is refused and not copied to the gross weight, because destination 11, unlike 12,
        // already has one.
        EXPECT_EQ(enviados("atualizar_dados_processo_de_fabricacao").size(), c.recusado ? 0 : 1);
        if (c.recusado) { // focus on the other weight, where it can be put right
            // The comparison goes through std::string because comparing two const char pointers
            // would compare addresses and not the text.
            EXPECT_EQ(QApplication::focusWidget(), c.entrada == std::string("edtPeso_Bruto02") ? w->Paineis[1].Peso_Liquido
                                                                                              : w->Paineis[1].Peso_Bruto);
        }
    }
    // The net weight never changed and the last accepted gross weight stands.
    EXPECT_EQ(servidor("SELECT Producao_Peso_Liquido || '/' || Producao_Peso_Bruto FROM PR_Ordem_Producao_Proc_Item_Destino"
                       " WHERE ID_OP_Proc_Item_Destino = 11"),
              "1.1/1.4");
}

// A zero raw material quantity is treated as nothing entered. A positive one belongs to the
// process as a whole, so its command carries 0 as item and as destination. The last command goes
// to the server directly, without the window: order 1236 exists but belongs to company 2, and the
// answer is the same as for a process that does not exist.
TEST_F(Chao, MateriaPrima_ZeroNadaEnviado_PositivaEnviaComDestinoZero)
{
    auto w = janela();
    replaceText(w.get(), "edtQtde_Materia_Prima", "0");
    leave(w->edtQtde_Materia_Prima);
    EXPECT_TRUE(enviados("atualizar_dados_processo_de_fabricacao").isEmpty());
    replaceText(w.get(), "edtQtde_Materia_Prima", "12,5");
    leave(w->edtQtde_Materia_Prima);
    EXPECT_EQ(enviados("atualizar_dados_processo_de_fabricacao"),
              QStringList({"<atualizar_dados_processo_de_fabricacao><id_ordem_producao>1234</id_ordem_producao>"
                           "<id_ordem_producao_processo>2</id_ordem_producao_processo><id_ordem_producao_proc_item>0"
                           "</id_ordem_producao_proc_item><id_op_proc_item_destino>0</id_op_proc_item_destino>"
                           "<producao_qtde_inicial_lote_pai>12,5</producao_qtde_inicial_lote_pai></atualizar_dados_processo_de_fabricacao>"}));
    // Only order 1234 has a process 2 in the fixture, so the query needs no order number.
    EXPECT_EQ(servidor("SELECT Producao_Qtde_Inicial_Lote_Pai FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao_Proc = 2"), "12.5");
    // Another company's process is not the session's to change.
    EXPECT_EQ(Enviar_Comando_SPR("<atualizar_dados_processo_de_fabricacao><id_ordem_producao>1236</id_ordem_producao>"
                                 "<id_ordem_producao_processo>1</id_ordem_producao_processo><id_ordem_producao_proc_item>0"
                                 "</id_ordem_producao_proc_item><id_op_proc_item_destino>0</id_op_proc_item_destino>"
                                 "<producao_qtde_inicial_lote_pai>5</producao_qtde_inicial_lote_pai></atualizar_dados_processo_de_fabricacao>"),
              "<atualizar_dados_processo_de_fabricacao><mensagem_rejeicao>Processo 1 da ordem de produção 1236 não encontrado."
              "</mensagem_rejeicao></atualizar_dados_processo_de_fabricacao>");
}

TEST_F(Chao, Finalizacao_ForaDeLinhaRecusada)
{
    // The window goes by the Recurso_Online value its opener passes: the database row of resource
    // 3 still says S here, and the finish is refused nevertheless.
    auto w = janela(1234, 2, false);
    messages.expect(Information, "Este Recurso não permite Finalização de Processo por este Botão!!!");
    click(w.get(), "btnFinalizacao_Processo");
}

TEST_F(Chao, Finalizacao_JaFinalizado_PerguntaEEnviaOMomentoEscolhido)
{
    // A finishing time already present is what makes the window ask before it replaces it. It has
    // to be stored before the window opens.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Data_Finalizacao_Processo = '2024-03-15 12:00:00'"
                                       " WHERE ID_Ordem_Producao = 1234 AND ID_Ordem_Producao_Proc = 2;"));
    auto w = janela();
    Modals modals;
    // Queues the answer to one opening of the date dialog. hora is captured by value because the
    // inner function runs later, during the click, when this call has long returned.
    const auto momento = [&](QTime hora) {
        modals.expect<TfrmPR_Prod_Data_Hora_Finalizacao_Processo>("TfrmPR_Prod_Data_Hora_Finalizacao_Processo",
                                                                   [hora](TfrmPR_Prod_Data_Hora_Finalizacao_Processo &d) {
                                                                       d.dtpData_Finalizacao->setDate(QDate(2024, 3, 15));
                                                                       d.dtpHora_Finalizacao->setTime(hora);
                                                                       click(&d, "btnConfirmar");
                                                                   });
    };
    const QString pergunta = QStringLiteral("Ordem de Produção / Processo já finalizado anteriormente. Deseja que a Data de Finalização "
                                            "do Processo seja atualizada para a Data Atual?");
    // The resource never recorded production: straight to the question. Before the start,
    // the server refuses and the window stays.
    momento(QTime(7, 0, 0));
    // Finishing at 07:00 is before the start at 08:00. Question, dialog and refusal all happen
    // inside the one click that follows, so each must be queued before it.
    messages.expect(Confirmation, pergunta, Answer::Yes)
        .expect(Information, "A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!");
    click(w.get(), "btnFinalizacao_Processo");
    messages.verify();
    EXPECT_TRUE(w->isVisible());

    // The second attempt uses the same window, which shows that a refusal leaves it in a working
    // state. 17:45 lies after the start.
    momento(QTime(17, 45, 0));
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w.get(), "btnFinalizacao_Processo");
    modals.verify();
    // last() is used because the refused 07:00 attempt reached the server as a command too. The
    // moment is sent as day/month/year with seconds, while the database stores it year first.
    EXPECT_EQ(enviados("finalizar_pr_prod_ordem_producao_processo").last(),
              "<finalizar_pr_prod_ordem_producao_processo><id_ordem_producao>1234</id_ordem_producao><id_ordem_producao_proc>2"
              "</id_ordem_producao_proc><data_hora_finalizacao>15/03/2024 17:45:00</data_hora_finalizacao>"
              "</finalizar_pr_prod_ordem_producao_processo>");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(servidor("SELECT Data_Finalizacao_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao_Proc = 2"
                       " AND ID_Ordem_Producao = 1234"),
              "2024-03-15 17:45:00");
}

TEST_F(Chao, SubProduto_SoDaCargaDeMaquinas_TerceirosRecusado_ProprioInseridoEReaberto)
{
    {
        // With no opener the button must do nothing. No dialog expectation is registered at this
        // point, and the block destroys the window before the next one opens.
        auto w = janela(1234, 2, true, nullptr);
        click(w.get(), "btnInserir_SubProduto"); // another opener: nothing happens (no picker)
    }
    // A plain dialog can play the machine load window because the opener is recognised by its
    // object name. It is declared before the windows that point to it and so is destroyed after
    // them.
    QDialog carga;
    carga.setObjectName(QStringLiteral("frmPR_Prod_Carga_de_Maquinas"));
    Modals modals;
    // Queues one choice in the scrap picker and checks what it offers: type 60 of group 6,
    // subgroup 7, with its product 600, but not type 61 of subgroup 9 with product 610. The double
    // click stands for the selection of the current row.
    const auto escolher = [&] {
        modals.expect<TfrmPR_Seleciona_Sucata>("TfrmPR_Seleciona_Sucata", [](TfrmPR_Seleciona_Sucata &s) {
            EXPECT_EQ(s.ID_Tipos_de_Produto_Selecionados, "60");
            EXPECT_EQ(coluna(s.cdsCE_Produto, "ID_Produto"), QStringList({"600"}));
            s.DBGPadraoDblClick();
        });
    };
    {
        // The lot of process 1235/1 belongs to third party 9, while the company itself is third
        // party 1. The refusal comes after the picker has been used, so both are expected, and no
        // command is sent.
        auto w = janela(1235, 1, true, &carga);
        escolher();
        messages.expect(Information, "Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de Sucatas "
                                     "de Terceiros!!!");
        click(w.get(), "btnInserir_SubProduto");
        modals.verify();
        EXPECT_TRUE(enviados("inserir_subproduto_op").isEmpty());
    }
    auto w = janela(1234, 2, true, &carga);
    escolher();
    click(w.get(), "btnInserir_SubProduto");
    modals.verify();
    // The new by-product takes item number 3, the next after the existing items 1 and 2 of process
    // 1234/2.
    EXPECT_EQ(enviados("inserir_subproduto_op"),
              QStringList({"<inserir_subproduto_op><id_ordem_producao>1234</id_ordem_producao><id_ordem_producao_proc>2"
                           "</id_ordem_producao_proc><id_ordem_producao_proc_item>3</id_ordem_producao_proc_item><id_empresa>1"
                           "</id_empresa><id_produto>600</id_produto><descr_subproduto>SUCATA DE AÇO</descr_subproduto>"
                           "<id_responsavel>1</id_responsavel></inserir_subproduto_op>"}));
    // The window does not refresh itself. It closes and leaves this property on its opener as the
    // request to open it again, which is how the new item gets displayed.
    EXPECT_TRUE(carga.property("Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo").toBool());
    EXPECT_FALSE(w->isVisible());
}

TEST(ChaoArquivo, NomeDoArquivo_PreencheSemCortar)
{
    // The order number is padded to six digits and the process to two, then joined: 1234 and 2
    // give 001234 and 02. Padding sets a minimum width, so the seven digits of 1234567 are kept
    // whole.
    EXPECT_EQ(Nome_Arquivo_Exportacao_OP(1234, 2), "00123402.xml");
    EXPECT_EQ(Nome_Arquivo_Exportacao_OP(1234567, 12), "123456712.xml");
}

TEST_F(Chao, Exportar_ArquivoNoLeiauteLidoPorOutroLeitor)
{
    auto w = janela();
    messages.expect(Confirmation, "Confirma a Exportação de Arquivo?", Answer::Yes).expect(Information, "Arquivo Exportado com Sucesso");
    click(w.get(), "btnExportar_XML");
    messages.verify();
    const QString caminho = QDir(exportacao).filePath(QStringLiteral("00123402.xml"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // The root element must follow the declaration directly, without a line break; the next check
    // extends that to the whole file.
    ASSERT_TRUE(bytes.startsWith(kChaoDeclaracao + "<ordem_de_producao_e_processo><ordem_de_producao>1234</ordem_de_producao>"));
    EXPECT_FALSE(bytes.contains('\n'));
    // The hex escape ends by itself at the O, which is not a hexadecimal digit. In UTF-8 the
    // letter would take two bytes, and this search would fail.
    EXPECT_TRUE(bytes.contains("A\xC7O")) << "Ç is the Latin-1 byte 0xC7";
    EXPECT_TRUE(bytes.contains("Cuidado &amp; aten\xE7\xE3o")) << "ç is 0xE7, ã 0xE3";

    // The reader starts at the root element, so the declaration, already compared above, is cut
    // off first.
    ChaoNo raiz = ChaoLeitor(bytes.mid(kChaoDeclaracao.size())).raiz();
    EXPECT_EQ(raiz.Nome, "ordem_de_producao_e_processo");
    EXPECT_EQ(raiz.nomes(), kChaoProcesso);
    EXPECT_EQ(raiz.filho("numero_do_lote_pai").Texto, "A000045");
    EXPECT_EQ(raiz.filho("descricao_do_lote_pai").Texto, "BOBINA SAE 1008 2,00 X 1200 AÇO");
    EXPECT_EQ(raiz.filho("descricao_do_recurso").Texto, "SLITTER 3");
    // This is the quantity recorded for the lot, 12.5, and not its current balance of 10.5.
    // Numbers here carry no padding: the process quantity is "10", where the window shows
    // "10,000".
    EXPECT_EQ(raiz.filho("quantidade_da_materia_prima").Texto, "12,5");
    EXPECT_EQ(raiz.filho("quantidade_do_processo").Texto, "10");
    EXPECT_EQ(raiz.filho("largura").Texto, "1200");
    // Guards the fixed indexes used below. The ten header elements take 0 to 9, so the plans stand
    // at 10, 11 and 12 in the order of destinations 10, 11 and 12.
    ASSERT_EQ(raiz.Filhos.size(), 13u);
    for (int i = 10; i < 13; ++i)
        EXPECT_EQ(raiz.Filhos[i].nomes(), kChaoPlano) << i;
    const ChaoNo &venda = raiz.Filhos[10], &proximo = raiz.Filhos[11], &estoque = raiz.Filhos[12];
    EXPECT_EQ(venda.filho("quantidade").Texto, "2,5");
    // descricao holds the name of the destination type, not the cutting plan description shown in
    // the panel.
    EXPECT_EQ(venda.filho("descricao").Texto, "Pedido de Venda");
    EXPECT_EQ(venda.filho("lote_gerado").Texto, "A000101");
    EXPECT_EQ(venda.filho("data_de_entrega").Texto, "01/04/2024");
    EXPECT_EQ(venda.filho("nome_do_cliente").Texto, "ACME ESTAMPARIA LTDA");
    // The observation written in the plan is that of the process; the sales item's own, "Sem
    // óleo", is not used. The reader has already turned &amp; back into an ampersand.
    EXPECT_EQ(venda.filho("observacao").Texto, "Cuidado & atenção");
    EXPECT_EQ(venda.filho("tolerancia_espessura_maxima").Texto, "0,1");
    EXPECT_EQ(venda.filho("embalagem").Texto, "PALETE DE MADEIRA");
    EXPECT_EQ(proximo.filho("quantidade").Texto, "3");
    // Destination 11 has no sales item of its own, so the order and the customer's material code
    // come from the item of the next process, 901/2, as they do on the panel.
    EXPECT_EQ(proximo.filho("pedido_de_venda").Texto, "000901/02");
    EXPECT_EQ(proximo.filho("codigo_material_do_cliente").Texto, "CX-1");
    EXPECT_EQ(proximo.filho("proximo_processo").Texto, "GUILHOTINA-GUILHOTINA 1");
    // Without any sales order the numbers are written as zeros in their usual width, and the
    // missing date as 30/12/1899, day zero of the OLE date count, not as an empty element.
    EXPECT_EQ(estoque.filho("pedido_de_venda").Texto, "000000/00");
    EXPECT_EQ(estoque.filho("data_de_entrega").Texto, "30/12/1899");
    EXPECT_EQ(estoque.filho("pedido_de_compra_do_cliente").Texto, "000000");
    EXPECT_EQ(estoque.filho("embalagem").Texto, "");
    EXPECT_EQ(estoque.filho("tolerancia_largura_minima").Texto, "0");

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // This check depends on the machine: where xmllint is not installed it is skipped, and the
    // reader above remains the test of the layout. A non-zero exit code means the file is not
    // well-formed XML.
    if (!xmllint.isEmpty()) {
        QProcess p;
        p.start(xmllint, {QStringLiteral("--noout"), caminho});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
}

TEST_F(Chao, Exportar_PastaInexistente_ErroNaCriacao)
{
    // A missing export folder is reported to the user after the confirmation. It must not be
    // created on the way, which the last line checks.
    const QString pasta = exportacao + QStringLiteral("/nao-existe");
    session.main().Diretorio_Exportacao_Ordem_de_Producao_Processo = pasta;
    auto w = janela();
    messages.expect(Confirmation, "Confirma a Exportação de Arquivo?", Answer::Yes)
        .expect(Information, QStringLiteral("Erro na Criação do Arquivo!!!\rPasta de exportação inexistente: \"%1\"").arg(pasta));
    click(w.get(), "btnExportar_XML");
    EXPECT_FALSE(QFile::exists(pasta));
}

TEST_F(Chao, Importar_OsDoisDoProcessoEnviadosERenomeados_UmaMensagem)
{
    // Two returns for process 1234/2, one with an upper-case extension, one return for process 3,
    // and a directory named like a file. Only the first two may be taken.
    escrever(QStringLiteral("a_retorno.xml"), retornoMaquina(1234, 2));
    escrever(QStringLiteral("b_retorno.XML"), retornoMaquina(1234, 2, QStringLiteral("2,4")));
    escrever(QStringLiteral("c_outro.xml"), retornoMaquina(1234, 3));
    QDir(importacao).mkdir(QStringLiteral("x.xml"));
    auto w = janela();
    // One message for the whole import, although two files are processed.
    messages.expect(Information, "Arquivo Importado com Sucesso");
    click(w.get(), "btnImportar_XML");
    messages.verify();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The extension is replaced by .OK once a file has been forwarded. The return for process 3
    // keeps its name and stays available for an import from that process.
    EXPECT_EQ(naImportacao(), QStringList({"a_retorno.OK", "b_retorno.OK", "c_outro.xml", "x.xml"}));
    const QStringList retornos = enviados("retorno_ordem_de_producao_e_processo");
    ASSERT_EQ(retornos.size(), 2);
    // The file's elements arrive in their original order, but the declaration, the line breaks and
    // the indentation are gone.
    EXPECT_EQ(retornos[0], "<retorno_ordem_de_producao_e_processo><ordem_de_producao>1234</ordem_de_producao><ordem_de_producao_processo>2"
                           "</ordem_de_producao_processo><plano_de_corte><item>1</item><lote_gerado>A000101</lote_gerado>"
                           "<peso_liquido>2,45</peso_liquido><peso_bruto>2,5</peso_bruto><quantidade_de_fardos>2</quantidade_de_fardos>"
                           "<quantidade_de_pecas>4</quantidade_de_pecas></plano_de_corte></retorno_ordem_de_producao_e_processo>");
    // Both files report on the same lot, A000101, so the later one wins. The files are taken in
    // name order, and b_retorno brings 2,4 over the 2,45 of a_retorno.
    EXPECT_EQ(servidor("SELECT Producao_Peso_Liquido || '|' || Producao_Qtde_Pecas FROM PR_Ordem_Producao_Proc_Item_Destino"
                       " WHERE ID_OP_Proc_Item_Destino = 10"),
              "2.4|4");
}

TEST_F(Chao, Importar_NenhumDoProcesso_TudoNoLugar)
{
    // One file belongs to another process and the other lacks the .xml extension. Both count as
    // nothing to import, and neither is renamed.
    escrever(QStringLiteral("c_outro.xml"), retornoMaquina(1234, 3));
    escrever(QStringLiteral("leia-me.txt"), "nada");
    auto w = janela();
    messages.expect(Information, "Não Existem Arquivos para Importação");
    click(w.get(), "btnImportar_XML");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(naImportacao(), QStringList({"c_outro.xml", "leia-me.txt"}));
    EXPECT_TRUE(enviados("retorno_ordem_de_producao_e_processo").isEmpty());
}

// A return the server refuses is shown, stays unmarked and ends the import.
TEST_F(Chao, Importar_RetornoRecusado_MostradoENaoMarcado)
{
    // Lot A000999 is no destination of 1234/2. The file itself is readable and names the right
    // process, so the refusal can only come from the server.
    escrever(QStringLiteral("a_retorno.xml"), retornoMaquina(1234, 2).replace("A000101", "A000999"));
    auto w = janela();
    messages.expect(Information, "Lote A000999 do plano de corte 1 não é destino do processo.");
    click(w.get(), "btnImportar_XML");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    // The extension is unchanged, so the next import finds the file again.
    EXPECT_EQ(naImportacao(), QStringList({"a_retorno.xml"}));
}

// A file that cannot be read, or that names any other command, ends the import with the read
// error; what was forwarded before keeps its mark, nothing after it is read.
TEST_F(Chao, Importar_ArquivoRuim_ErroDeLeituraEFim)
{
    struct Caso {
        QByteArray conteudo;
        const char *motivo;
    };
    // The first text breaks off inside an end tag, and the column reported is its length: 38 + 19
    // + 4 + 7 = 68. The second is well-formed but has the root of a different command. The third
    // has the right root and an order number that is not entirely digits.
    const Caso casos[] = {
        {"<retorno_ordem_de_producao_e_processo><ordem_de_producao>1234</ordem", "XML inválido (coluna 68): Premature end of document."},
        {"<excluir_pr_ordem_producao><ordem_de_producao>1234</ordem_de_producao><ordem_de_producao_processo>2"
         "</ordem_de_producao_processo></excluir_pr_ordem_producao>",
         "Elemento raiz \"excluir_pr_ordem_producao\" não é um retorno de Ordem de Produção (retorno_ordem_de_producao_e_processo)."},
        {"<retorno_ordem_de_producao_e_processo><ordem_de_producao>12a</ordem_de_producao><ordem_de_producao_processo>2"
         "</ordem_de_producao_processo></retorno_ordem_de_producao_e_processo>",
         "'12a' não é um número inteiro válido"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.motivo);
        // The cases share one folder. A leftover a_retorno.OK would occupy the name the next case
        // needs, and the renaming would then not take place.
        for (const QString &f : naImportacao())
            QFile::remove(QDir(importacao).filePath(f));
        session.server.clearRecords();
        escrever(QStringLiteral("a_retorno.xml"), retornoMaquina(1234, 2));
        // The names put the bad file between two good ones, so the test can tell what happens
        // before it from what happens after it.
        escrever(QStringLiteral("b_ruim.xml"), c.conteudo);
        escrever(QStringLiteral("c_retorno.xml"), retornoMaquina(1234, 2));
        auto w = janela();
        // The message gives the full path, a carriage return, and then the reason.
        messages.expect(Information, QStringLiteral("Erro na Leitura do Arquivo ") + QDir(importacao).filePath(QStringLiteral("b_ruim.xml"))
                                         + QStringLiteral("\r") + QString::fromUtf8(c.motivo));
        click(w.get(), "btnImportar_XML");
        messages.verify();
        EXPECT_TRUE(w->isVisible());
        // The file before the bad one keeps its mark, and the one after it is untouched although
        // it is valid.
        EXPECT_EQ(naImportacao(), QStringList({"a_retorno.OK", "b_ruim.xml", "c_retorno.xml"}));
        EXPECT_EQ(enviados("retorno_ordem_de_producao_e_processo").size(), 1);
        // The content of a file must never be able to run another command: only the return element
        // is passed on to the server.
        EXPECT_TRUE(enviados("excluir_pr_ordem_producao").isEmpty());
    }
}

TEST(ChaoArquivo, Renomear_NomeOcupado_DeixaComoEsta)
{
    QTemporaryDir pasta;
    const QString xml = pasta.filePath(QStringLiteral("r.xml"));
    // Creates both names empty. Each QFile closes at the end of its turn, so no handle is open on
    // the files when the renaming is tried.
    for (const QString &f : {xml, pasta.filePath(QStringLiteral("r.OK"))}) {
        QFile a(f);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    }
    // An existing .OK file is not overwritten. The function reports false and the source keeps its
    // name.
    EXPECT_FALSE(Renomear_Arquivo_Importado(xml));
    EXPECT_TRUE(QFile::exists(xml));
}

TEST(ChaoArquivo, Listar_SoArquivosDaPasta_LigacaoParaForaIgnorada)
{
    QTemporaryDir pasta, fora;
    QFile alvo(fora.filePath(QStringLiteral("segredo.xml")));
    ASSERT_TRUE(alvo.open(QIODevice::WriteOnly));
    alvo.close();
    // The link has a matching name and leads to an existing file, but one outside the folder, so
    // it must not be listed.
    ASSERT_TRUE(QFile::link(alvo.fileName(), pasta.filePath(QStringLiteral("ligacao.xml"))));
    QFile proprio(pasta.filePath(QStringLiteral("B.XmL")));
    ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
    // A directory with the extension is skipped as well, which leaves B.XmL: the extension is
    // matched without regard to case, and the path comes back in its original spelling.
    QDir(pasta.path()).mkdir(QStringLiteral("d.xml"));
    EXPECT_EQ(Listar_Arquivos_Importacao(pasta.path()), QStringList({QDir(pasta.path()).filePath(QStringLiteral("B.XmL"))}));
    // A null path has to be caught before it reaches QDir, which would take it for the current
    // directory and list whatever lies there.
    EXPECT_TRUE(Listar_Arquivos_Importacao(QString()).isEmpty());
}
