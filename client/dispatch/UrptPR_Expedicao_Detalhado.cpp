/*
 * Prints one expedition order as a portrait sheet. The constructor places captions and values
 * once, under fixed names; Preencher then takes the current row of a dataset, writes its fields
 * into the values by name and adds what further queries return about customer, remarks, delivery
 * party and delivery sheet. The delivery block can be shown or hidden, and Aplicar_Layout works
 * out the tops again from the stored design positions whenever that changes. Preencher must run
 * before Paginas or Visualizar, which set the print time and produce the pages.
 */
#include "client/dispatch/UrptPR_Expedicao_Detalhado.h"

#include "client/dispatch/UrptPR_Expedicao.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace expedicao_detalhada {

// The sheet's units in millimetres.
constexpr double kUnidade = 0.25;
// The delivery sheet's title and lines, with and without the delivery block.
constexpr double kFicha_Com[] = {501, 533, 557, 581, 605};
// Indexed by the Linha given to Rotulo: 0 is the heading, 1 to 4 are the lines. Without the block
// the lines stand 32 units apart instead of 24, so both tables must keep five entries and be
// changed together.
constexpr double kFicha_Sem[] = {420, 452, 484, 516, 548};
// The band reaches this far below the frame, with and without the block.
constexpr double kFolga_Com = 85, kFolga_Sem = 100;

// A field the dataset does not have reads as empty text, so a row from a smaller query still fills
// the sheet.
QString Campo(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = ds.findField(QString::fromLatin1(nome));
    return f ? f->displayText() : QString();
}

// A missing field and a null one both read as 0, and the callers take 0 to mean that there is no
// such order or third party.
qint64 Inteiro(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = ds.findField(QString::fromLatin1(nome));
    return f && !f->isNull() ? f->asInteger() : 0;
}

// An index past the end gives empty text. This lets Preencher_Ficha write its labels from an empty
// reply without a check for each column.
QString Valor(const Vetor_Dinamico_Padrao &linha, int i)
{
    return i < linha.size() ? linha.at(i).trimmed() : QString();
}

// "C.N.P.J. :" with 14 digits, "C.P.F :" with 11; another length keeps the designed caption.
QString Documento(const QString &numero)
{
    // The choice rests on the length of the trimmed text alone. A number stored with punctuation
    // is longer than 14 characters, so it falls through to the last return, where the caption
    // prints without a number.
    const QString n = numero.trimmed();
    if (n.size() == 14)
        return QStringLiteral("C.N.P.J. :   ") + Formatar_CNPJ_CPF(n);
    if (n.size() == 11)
        return QStringLiteral("C.P.F :   ") + Formatar_CNPJ_CPF(n);
    return QStringLiteral("C.N.P.J. :");
}

// Nothing is dropped when a part is empty: "11" and "40001234" give "(11)40001234", and two empty
// parts give "()".
QString Telefone(const QString &ddd, const QString &numero)
{
    return QStringLiteral("(") + ddd + QStringLiteral(")") + numero;
}

// The address: the delivery address when the third party has one, else its register's.
const char *const kEndereco = "Case When E.ID_Terceiro Is Null Then T.Endereco + ', ' + Cast(T.Numero as VarChar(10))"
                              " Else E.Endereco_Entrega + ', ' + Cast(E.Numero_Entrega as VarChar(10)) End";

} // namespace expedicao_detalhada

// The source is a made-up single row, so the detail band, which holds the whole sheet, prints
// once; the real values are fixed texts set by Preencher. The footer expression keeps a reference
// to emissao_, and posicoes_, principal_, quadro_ and divisor_ keep pointers into the report, so
// the object must not be copied or moved.
TrptPR_Expedicao_Detalhado::TrptPR_Expedicao_Detalhado(QWidget *owner)
    : owner_(owner), linha_(QStringList{QStringLiteral("Linha")}, std::vector<QVariantList>{QVariantList{1}})
{
    Report &r = rptOrdemExpedicao;
    r.setTitle(QStringLiteral("Ordem de Expedição"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setSource(&linha_);
    const double largura = r.pageSetup().printableRect().width();
    const double u = expedicao_detalhada::kUnidade;

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("lbNome_Empresa"), {0, 1, largura * 0.65, 6}).setFontSize(11).setBold(true);
    cabecalho.addText(QStringLiteral("lbNumero_Ordem"), {largura * 0.65, 1, largura * 0.35, 6})
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 9, largura);

    principal_ = &r.detail();
    // Height and rule position are starting values; Aplicar_Layout sets both again at the end of
    // the constructor.
    quadro_ = &principal_->addBox(QStringLiteral("shpQuadro"), {0, 0, largura, 657 * u});
    divisor_ = &principal_->addHorizontalLine(QStringLiteral("shpDivisor"), 0, 494 * u, largura);
    // Half the printable width in sheet units, since Rotulo takes units and not millimetres. A
    // width of 190 mm gives 190 / 2 / 0.25 = 380, so a label at meio starts in the right half.
    const double meio = largura / 2 / u; // units

    using G = Grupo;
    // The customer of the order.
    Rotulo(QStringLiteral("lbRazao_Social"), G::Cliente, 8, 10, 2 * meio - 16).setBold(true);
    Rotulo(QStringLiteral("lbCNPJ_CPF"), G::Cliente, 8, 32, meio - 16, QStringLiteral("C.N.P.J. :"));
    Rotulo(QStringLiteral("lbInscricao_Estadual"), G::Cliente, meio, 32, meio - 8, QStringLiteral("Inscrição Estadual : "));
    Rotulo(QStringLiteral("qrlRepresentante"), G::Cliente, 8, 54, 90, QStringLiteral("Representante.:"));
    Rotulo(QStringLiteral("lbRepresentante"), G::Cliente, 100, 54, 2 * meio - 108);
    Rotulo(QStringLiteral("qrlEndereco"), G::Cliente, 8, 76, 90, QStringLiteral("End. do Cliente:"));
    Rotulo(QStringLiteral("lbEndereco"), G::Cliente, 100, 76, meio - 100);
    Rotulo(QStringLiteral("qrlBairro"), G::Cliente, meio, 76, 90, QStringLiteral("Bairro.........:"));
    Rotulo(QStringLiteral("qrdbBairro"), G::Cliente, meio + 92, 76, meio - 100);
    Rotulo(QStringLiteral("qrlCep_Cidade_UF"), G::Cliente, 8, 98, 90, QStringLiteral("Cep/Cidade/UF:"));
    Rotulo(QStringLiteral("lbCep_Cidade_UF"), G::Cliente, 100, 98, 2 * meio - 108);
    Rotulo(QStringLiteral("qrlTelefone"), G::Cliente, 8, 120, 90, QStringLiteral("Telefone:"));
    Rotulo(QStringLiteral("lbTelefone"), G::Cliente, 100, 120, meio - 100);
    Rotulo(QStringLiteral("qrlFax"), G::Cliente, meio, 120, 90, QStringLiteral("Fax:"));
    Rotulo(QStringLiteral("lbFax"), G::Cliente, meio + 92, 120, meio - 100);

    // The delivery party, when the goods go elsewhere.
    Rotulo(QStringLiteral("qrlDados_Entrega"), G::Entrega, 8, 146, 200, QStringLiteral("Dados da entrega:")).setBold(true);
    Rotulo(QStringLiteral("qrlCliente_Entrega"), G::Entrega, 8, 166, 90, QStringLiteral("Cliente:"));
    Rotulo(QStringLiteral("lbCliente_Entrega"), G::Entrega, 100, 166, meio - 100);
    Rotulo(QStringLiteral("lbCNPJ_CPF_Entrega"), G::Entrega, meio, 166, meio - 8, QStringLiteral("C.N.P.J. :"));
    Rotulo(QStringLiteral("qrlEndereco_Entrega"), G::Entrega, 8, 186, 90, QStringLiteral("End. da Entrega:"));
    Rotulo(QStringLiteral("lbEndereco_Entrega"), G::Entrega, 100, 186, meio - 100);
    Rotulo(QStringLiteral("lbInscricao_Estadual_Entrega"), G::Entrega, meio, 186, meio - 8, QStringLiteral("Inscrição Estadual : "));
    Rotulo(QStringLiteral("qrlBairro_Entrega"), G::Entrega, 8, 206, 90, QStringLiteral("Bairro:"));
    Rotulo(QStringLiteral("lbBairro_Entrega"), G::Entrega, 100, 206, meio - 100);
    Rotulo(QStringLiteral("qrlCep_Cidade_UF_Entrega"), G::Entrega, meio, 206, 90, QStringLiteral("Cep/Cidade/UF:"));
    Rotulo(QStringLiteral("lbCep_Cidade_UF_Entrega"), G::Entrega, meio + 92, 206, meio - 100);
    Rotulo(QStringLiteral("qrlTelefone_Entrega"), G::Entrega, 8, 226, 90, QStringLiteral("Telefone:"));
    Rotulo(QStringLiteral("lbTelefone_Entrega"), G::Entrega, 100, 226, meio - 100);
    Rotulo(QStringLiteral("qrlFax_Entrega"), G::Entrega, meio, 226, 90, QStringLiteral("Fax:"));
    Rotulo(QStringLiteral("lbFax_Entrega"), G::Entrega, meio + 92, 226, meio - 100);

    // The order's lines: 100 higher without the delivery block.
    const auto linhaOrdem = [&](const QString &nome, const QString &titulo, double x, double topo, double largo) {
        // The width passed in covers the pair: 104 units of caption, a gap of 2, and the rest for
        // the value. With meio at 380, "Lote" gets 372 and its value 266. The shared name with
        // prefix qrl or lb is what Preencher later looks up, so renaming a line here means
        // renaming it there.
        Rotulo(QStringLiteral("qrl") + nome, G::Ordem, x, topo, 104, titulo).setBold(true);
        Rotulo(QStringLiteral("lb") + nome, G::Ordem, x + 106, topo, largo - 106);
    };
    linhaOrdem(QStringLiteral("Data_para_Entrega"), QStringLiteral("Dt.p/ Entrega:"), 8, 258, meio - 8);
    linhaOrdem(QStringLiteral("Lote"), QStringLiteral("Lote:"), meio, 258, meio - 8);
    linhaOrdem(QStringLiteral("Qtde_Liquida"), QStringLiteral("Qtde. Liquida:"), 8, 282, meio * 2 / 3);
    linhaOrdem(QStringLiteral("Qtde_Bruta"), QStringLiteral("Qtde. Bruta:"), 8 + meio * 2 / 3, 282, meio * 2 / 3);
    linhaOrdem(QStringLiteral("Fardos"), QStringLiteral("Fardos:"), 8 + meio * 4 / 3, 282, meio * 2 / 3);
    linhaOrdem(QStringLiteral("Tipo_Distribuicao"), QStringLiteral("Tipo Distribuição:"), 8, 306, meio * 2 / 3);
    linhaOrdem(QStringLiteral("Ped_Venda"), QStringLiteral("PV/Item:"), 8 + meio * 2 / 3, 306, meio * 2 / 3);
    linhaOrdem(QStringLiteral("Entrega"), QStringLiteral("Entrega:"), 8 + meio * 4 / 3, 306, meio * 2 / 3);
    linhaOrdem(QStringLiteral("Material_Vendido"), QStringLiteral("Material Vendido:"), 8, 330, 2 * meio - 16);
    linhaOrdem(QStringLiteral("Tipo_Saida"), QStringLiteral("Tipo de Saída:"), 8, 354, meio - 8);
    linhaOrdem(QStringLiteral("Localizacao"), QStringLiteral("Localiz.:"), meio, 354, meio - 8);
    linhaOrdem(QStringLiteral("Codigo_Material_Cliente"), QStringLiteral("Código Material do Cliente:"), 8, 378, 2 * meio - 16);
    linhaOrdem(QStringLiteral("Pedido_Compra_Cliente"), QStringLiteral("Pedido de Compra do Cliente:"), 8, 402, 2 * meio - 16);
    linhaOrdem(QStringLiteral("Faturamento_por"), QStringLiteral("Faturamento por: "), 8, 426, 2 * meio - 16);
    // "Pedido de Compra do Cliente:" and the like need a wider caption.
    for (const char *nome : {"qrlCodigo_Material_Cliente", "qrlPedido_Compra_Cliente"})
        principal_->text(QString::fromLatin1(nome)).setGeometry({8 * u, 0, 150 * u, 20 * u});
    // The values move right to 160 units to clear the captions, now 150 wide from 8. The top of 0
    // in these rectangles is a placeholder: Aplicar_Layout puts back the registered tops, 378 and
    // 402, so this must stay ahead of that call.
    for (Posicao &p : posicoes_)
        if (p.Item->name() == QLatin1String("lbCodigo_Material_Cliente") || p.Item->name() == QLatin1String("lbPedido_Compra_Cliente"))
            p.Item->setGeometry({160 * u, 0, (2 * meio - 170) * u, 20 * u});

    // The customer's delivery sheet.
    Rotulo(QStringLiteral("qrlFicha_Entrega"), G::Ficha, 8, 0, 300, QStringLiteral("Ficha de Entrega do Cliente"), 0).setBold(true);
    const auto linhaFicha = [&](const QString &nome, const QString &titulo, double x, int linha) {
        // The top is passed as 0 because lines of this group take theirs from kFicha_Com or
        // kFicha_Sem by their line number. Two labels with the same number, one at 8 and one at
        // meio, share a line.
        Rotulo(QStringLiteral("qrl") + nome, G::Ficha, x, 0, 150, titulo, linha).setBold(true);
        Rotulo(QStringLiteral("lb") + nome, G::Ficha, x + 152, 0, meio - 160, QString(), linha);
    };
    linhaFicha(QStringLiteral("Tipo_Descarga"), QStringLiteral("Tipo de Descarga:"), 8, 1);
    linhaFicha(QStringLiteral("Horario_Entrega"), QStringLiteral("Horário de Entrega:"), meio, 1);
    linhaFicha(QStringLiteral("Peso_Maximo_Fardo"), QStringLiteral("Peso Máximo Fardo:"), 8, 2);
    linhaFicha(QStringLiteral("Permite_Carreta"), QStringLiteral("Permite Entrada de Carreta:"), meio, 2);
    linhaFicha(QStringLiteral("Tipo_Certificado"), QStringLiteral("Tipo de Certificado:"), 8, 3);
    Rotulo(QStringLiteral("qrlObservacao_FT"), G::Ficha, 8, 0, 150, QStringLiteral("Observação de Entrega:"), 4).setBold(true);
    // Placed by hand and not through linhaFicha, because the remark runs across both halves of the
    // sheet.
    Rotulo(QStringLiteral("lbObservacao_FT"), G::Ficha, 160, 0, 2 * meio - 170, QString(), 4);

    // The remarks, wrapped, under the frame.
    Band &obs = r.summary();
    obs.setHeight(24);
    // The three remarks start 7 mm apart in the 24 mm band. Each value is one line of 4 mm that
    // wraps and may stretch when its text is longer.
    const auto observacao = [&](const QString &nome, const QString &titulo, double topo) {
        obs.addText(QStringLiteral("qrl") + nome, {0, topo, 32, 4}, titulo).setBold(true);
        obs.addText(QStringLiteral("lb") + nome, {33, topo, largura - 33, 4}).setWordWrap(true).setAutoStretch(true);
    };
    observacao(QStringLiteral("Obs_Expedicao"), QStringLiteral("Obs. Expedição.:"), 2);
    observacao(QStringLiteral("Obs_Pedido"), QStringLiteral("Obs. Pedido.:"), 9);
    observacao(QStringLiteral("Obs_Pedido_Item"), QStringLiteral("Obs. Pedido Item.:"), 16);

    Rodape_Impressao_Expedicao(r.pageFooter(), largura, emissao_);
    // Must come last: it goes through posicoes_, so a label registered after it would keep its raw
    // top, which for the delivery sheet is 0.
    Aplicar_Layout();
}

// Creates a label 20 units (5 mm) high in the detail band and records the top it was designed
// with, its group and its line. Labels added to the band directly would not move when the delivery
// block is hidden. The stored pointer stays good because the band holds its items by pointer.
TextItem &TrptPR_Expedicao_Detalhado::Rotulo(const QString &Nome, Grupo Onde, double X, double Topo, double Largura, const QString &Texto,
                                             int Linha)
{
    const double u = expedicao_detalhada::kUnidade;
    TextItem &t = principal_->addText(Nome, {X * u, Topo * u, Largura * u, 20 * u}, Texto);
    posicoes_.push_back({&t, Onde, Topo, Linha});
    return t;
}

// Searches page header, detail and summary in that order and returns the first match, so names
// have to be unique across the three. The page footer is not searched. An unknown name gives
// nullptr.
ReportItem *TrptPR_Expedicao_Detalhado::Item(const QString &Nome)
{
    for (Band *b : {&rptOrdemExpedicao.pageHeader(), principal_, &rptOrdemExpedicao.summary()})
        for (const auto &item : b->items())
            if (item->name() == Nome)
                return item.get();
    return nullptr;
}

// A name that is not found, or that belongs to a box or a line, is ignored without a message. A
// misspelt name therefore shows up just as a value that stays as it was.
void TrptPR_Expedicao_Detalhado::Definir(const QString &Nome, const QString &Texto)
{
    if (ReportItem *item = Item(Nome); item && item->type() == ReportItem::Type::Text)
        static_cast<TextItem *>(item)->setText(Texto);
}

// A hidden item reads as empty even if it still holds text, so the result matches what the sheet
// shows.
QString TrptPR_Expedicao_Detalhado::Texto(const QString &Nome)
{
    const ReportItem *item = Item(Nome);
    return item && item->isVisible() ? item->fixedText() : QString();
}

// Derives the geometry from Bloco_Oculto_ and the stored tops, never from where the items stand
// now. Calling it twice in the same state changes nothing, and switching back and forth does not
// let lines drift.
void TrptPR_Expedicao_Detalhado::Aplicar_Layout()
{
    using namespace expedicao_detalhada;
    const double u = kUnidade;
    QRectF q = quadro_->geometry();
    q.setHeight(Altura_Quadro() * u);
    quadro_->setGeometry(q);
    QRectF d = divisor_->geometry();
    d.moveTop(Topo_Divisor() * u);
    divisor_->setGeometry(d);
    // The band has to grow and shrink with the frame, plus the slack below it, because the remarks
    // in the summary band follow it.
    principal_->setHeight((Altura_Quadro() + (Bloco_Oculto_ ? kFolga_Sem : kFolga_Com)) * u);
    for (Posicao &p : posicoes_) {
        double topo = p.Topo;
        if (p.Onde == Grupo::Ordem)
            topo += Deslocamento_Linhas_Ordem();
        else if (p.Onde == Grupo::Ficha)
            topo = (Bloco_Oculto_ ? kFicha_Sem : kFicha_Com)[p.Linha];
        else if (p.Onde == Grupo::Entrega)
            p.Item->setVisible(!Bloco_Oculto_);
        // Just the top is replaced, so the x position and the widths given in the constructor
        // survive, including the widened captions.
        QRectF g = p.Item->geometry();
        g.moveTop(topo * u);
        p.Item->setGeometry(g);
    }
}

// Shows the delivery block with whatever its labels hold at that time, so the labels need to be
// filled before the sheet is printed.
void TrptPR_Expedicao_Detalhado::Aumentar_Banda()
{
    Bloco_Oculto_ = false;
    Aplicar_Layout();
}

void TrptPR_Expedicao_Detalhado::Diminuir_Banda()
{
    // A state, not a move: hiding the block again leaves the lines where they are.
    Bloco_Oculto_ = true;
    Aplicar_Layout();
}

void TrptPR_Expedicao_Detalhado::Retornar_Terceiro_Entrega(qint64 ID_Terceiro_Entrega)
{
    using namespace expedicao_detalhada;
    // No delivery party means no block, whatever state the caller had set.
    if (ID_Terceiro_Entrega == 0) {
        Diminuir_Banda();
        return;
    }
    // State and municipality of the register are inner joins, so a third party without a match
    // there returns no row and is handled as not found. The delivery address and its own state and
    // city are left joins, and the Case falls back to the register when there is no delivery
    // address.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.Razao_Social, %1 as Endereco, IsNull(E.Bairro_Entrega, T.Bairro) as Bairro,"
                       " '(' + IsNull(T.DDD_Comercial, '') + ')' + IsNull(T.Telefone_Comercial, '') as Telefone,"
                       " '(' + IsNull(T.DDD_Fax, '') + ')' + IsNull(T.Telefone_Fax, '') as Fax,"
                       " Case When E.ID_Terceiro Is Null Then IsNull(T.CEP, '') + ' - ' + M.Nome_Municipio + ' - ' + S.Sigla_Estado"
                       " Else E.CEP_Entrega + ' - ' + IsNull(ME.Nome_Municipio, '') + ' - ' + IsNull(SE.Sigla_Estado, '') End as Cep_Cidade_UF,"
                       " T.CNPJ_CPF, T.Inscricao_Estadual"
                       " From PG_Terceiro T"
                       " Inner Join PG_Estado S On S.ID_Pais = T.ID_Pais and S.Codigo_Estado = T.Codigo_Estado"
                       " Inner Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado"
                       " and M.ID_Municipio = T.ID_Municipio"
                       " Left Join PG_Terceiro_Entrega E On E.ID_Terceiro = T.ID_Terceiro"
                       " Left Join PG_Estado SE On SE.ID_Pais = E.ID_Pais_Entrega and SE.Codigo_Estado = E.Codigo_Estado_Entrega"
                       " Left Join PG_Municipio ME On ME.ID_Pais = E.ID_Pais_Entrega and ME.Codigo_Estado = E.Codigo_Estado_Entrega"
                       " and ME.ID_Municipio = E.ID_Municipio_Entrega"
                       " Where T.ID_Terceiro = %2 and T.ID_Empresa = %3")
            .arg(QLatin1String(kEndereco), vx::sqlNumber(ID_Terceiro_Entrega), vx::sqlNumber(frmMain->Empresa_Atual)));
    if (l.isEmpty()) {
        Diminuir_Banda();
        return;
    }
    // The reply's first six columns, in order.
    static const char *const rotulos[] = {"lbCliente_Entrega", "lbEndereco_Entrega", "lbBairro_Entrega",
                                          "lbTelefone_Entrega", "lbFax_Entrega",     "lbCep_Cidade_UF_Entrega"};
    // Columns are matched to labels by position alone. A new column in the Select belongs at the
    // end, or the labels here and the indexes 6 and 7 below would take the wrong values.
    for (int i = 0; i < 6; ++i)
        Definir(QString::fromLatin1(rotulos[i]), Valor(l, i));
    Definir(QStringLiteral("lbCNPJ_CPF_Entrega"), Documento(Valor(l, 6)));
    Definir(QStringLiteral("lbInscricao_Estadual_Entrega"), QStringLiteral("Inscrição Estadual : ") + Valor(l, 7));
    // The block is shown at the end, once its labels hold this party's data; the two early returns
    // hide it instead.
    Aumentar_Banda();
}

// Fills the sheet from the dataset's current row and does not move the cursor. Columns of the row
// are copied first, then the queries run with the ids read here. The order of the calls matters
// for the postal code line and for the delivery block.
void TrptPR_Expedicao_Detalhado::Preencher(const vx::ClientDataSet &Linha)
{
    using namespace expedicao_detalhada;
    const qint64 ordem = Inteiro(Linha, "ID_Expedicao");
    const qint64 pedido = Inteiro(Linha, "ID_Pedido_Venda");
    const qint64 cliente = Inteiro(Linha, "Pedido_ID_Terceiro");
    const qint64 processo = Inteiro(Linha, "ID_Terceiro_Processo");
    // The order's third party: its processing third party when set, else the sales order's customer.
    const qint64 terceiro = processo > 0 ? processo : cliente;

    // A fixed text here, so the company name is the one current when the sheet is filled, not when
    // it prints.
    Definir(QStringLiteral("lbNome_Empresa"), frmMain->Nome_Empresa_Atual);
    Definir(QStringLiteral("lbNumero_Ordem"), QStringLiteral("Ordem de Expedição: ") + QString::number(ordem));
    Definir(QStringLiteral("lbLote"), Campo(Linha, "Numero_de_Lote") + QStringLiteral(" - ") + Campo(Linha, "Descricao_Lote"));
    // With neither number nor item only the slash would remain, and the line is left blank
    // instead.
    const QString pv = Campo(Linha, "Numero_Pedido_Venda") + QStringLiteral("/") + Campo(Linha, "Numero_Pedido_Venda_Item");
    Definir(QStringLiteral("lbPed_Venda"), pv == QLatin1String("/") ? QString() : pv);
    // The order's lines as the list shows the row.
    static const char *const daLinha[][2] = {
        {"lbData_para_Entrega", "Data_para_Entrega"},       {"qrdbBairro", "Bairro"},
        {"lbTipo_Distribuicao", "Descricao_Tipo_Distribuicao"}, {"lbEntrega", "Data_Entrega_Item_PV"},
        {"lbQtde_Liquida", "Quantidade_Liberada"},          {"lbQtde_Bruta", "Quantidade_Bruta_Liberada"},
        {"lbFardos", "Qtde_Fardos_Liberada"},               {"lbMaterial_Vendido", "Descricao_Material_PV"},
        {"lbTipo_Saida", "Descricao_Entrada_Saida"},        {"lbCodigo_Material_Cliente", "Codigo_Material_no_Cliente"},
        {"lbPedido_Compra_Cliente", "Pedido_Compra_Cliente"}, {"lbFaturamento_por", "Empresa_Faturamento"},
        {"lbLocalizacao", "Descricao_Localizacao"},
    };
    // A field missing from the row writes empty text over its label, so nothing from a row printed
    // earlier stays in these lines.
    for (const auto &[rotulo, campo] : daLinha)
        Definir(QString::fromLatin1(rotulo), Campo(Linha, campo));

    Preencher_Cliente(terceiro, pedido);
    // Reads back the bare postal code that Preencher_Cliente has just written and appends city and
    // state from the row: "12345-678" becomes "12345-678 - Santos - SP". It has to run after that
    // call, and once for each call.
    Definir(QStringLiteral("lbCep_Cidade_UF"), Texto(QStringLiteral("lbCep_Cidade_UF")) + QStringLiteral(" - ") + Campo(Linha, "Municipio")
                                                   + QStringLiteral(" - ") + Campo(Linha, "Sigla_Estado"));
    Preencher_Observacoes(ordem, pedido);

    const qint64 entrega = Inteiro(Linha, "ID_Terceiro_Entrega");
    // Compares the delivery party with the sales order's customer, not with the processing third
    // party. Customer 10 and delivery 10 hide the block, and so do two zeros, as in an order with
    // neither.
    if (cliente == entrega) {
        Diminuir_Banda();
    } else {
        // Shown first, then decided by the lookup: delivery party 25 is filled in and stays
        // visible, while 0 or a party that is not found hides the block again.
        Aumentar_Banda();
        Retornar_Terceiro_Entrega(entrega);
    }
    Preencher_Ficha(terceiro);
}

// The row is the third party's, and the representative comes from a subselect on the sales order.
// Max makes that a single value, and IsNull turns it into empty text when Pedido is 0 or has no
// representative, so the customer's data still arrives. When the third party itself is not found,
// the method returns before it touches a label.
void TrptPR_Expedicao_Detalhado::Preencher_Cliente(qint64 Terceiro, qint64 Pedido)
{
    using namespace expedicao_detalhada;
    // The representative is the sales order's; an order without one prints the line empty.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_Geral(
        QStringLiteral("Select IsNull((Select Max(R.Nome_Razao_Representante) From VD_Pedido P, PG_Representante R"
                       " Where P.ID_Empresa = %4 and P.ID_Pedido_Venda = %2 and R.ID_Representante = P.ID_Representante), '')"
                       " as Nome_Razao_Representante,"
                       " %1 as Endereco, IsNull(E.CEP_Entrega, T.CEP) as Cep, T.DDD_Comercial, T.Telefone_Comercial, T.DDD_Fax,"
                       " T.Telefone_Fax, T.Razao_Social, T.CNPJ_CPF, T.Inscricao_Estadual"
                       " From PG_Terceiro T Left Join PG_Terceiro_Entrega E On E.ID_Terceiro = T.ID_Terceiro"
                       " Where T.ID_Terceiro = %3 and T.ID_Empresa = %4")
            .arg(QLatin1String(kEndereco), vx::sqlNumber(Pedido), vx::sqlNumber(Terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
    if (l.isEmpty())
        return;
    Definir(QStringLiteral("lbRepresentante"), Valor(l, 0));
    Definir(QStringLiteral("lbEndereco"), Valor(l, 1));
    // Just the postal code at this point; Preencher completes the line with city and state.
    Definir(QStringLiteral("lbCep_Cidade_UF"), Valor(l, 2));
    Definir(QStringLiteral("lbTelefone"), Telefone(Valor(l, 3), Valor(l, 4)));
    Definir(QStringLiteral("lbFax"), Telefone(Valor(l, 5), Valor(l, 6)));
    Definir(QStringLiteral("lbRazao_Social"), Valor(l, 7));
    Definir(QStringLiteral("lbCNPJ_CPF"), Documento(Valor(l, 8)));
    Definir(QStringLiteral("lbInscricao_Estadual"), QStringLiteral("Inscrição Estadual : ") + Valor(l, 9));
}

// The long query joins order and order item with inner joins, so for an expedition without a sales
// order it would return nothing and its own remark would be lost. Pedido 0 therefore selects the
// short query, which has a single column.
void TrptPR_Expedicao_Detalhado::Preencher_Observacoes(qint64 ID_Expedicao, qint64 Pedido)
{
    using namespace expedicao_detalhada;
    const bool comPedido = Pedido != 0;
    const Vetor_Dinamico_Padrao l =
        comPedido ? Select_Generico_Linha_SPR(QStringLiteral("Select A.Observacao_Expedicao, B.Observacoes_PV, C.Observacao_PV"
                                                             " From PR_Expedicao A"
                                                             " Inner Join VD_Pedido B On B.ID_Empresa = A.ID_Empresa"
                                                             " and B.ID_Pedido_Venda = A.ID_Pedido_Venda"
                                                             " Inner Join VD_Pedido_Item C On C.ID_Empresa = A.ID_Empresa"
                                                             " and C.ID_Pedido_Venda = A.ID_Pedido_Venda"
                                                             " and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                                                             " Where A.ID_Expedicao = %1")
                                                  .arg(vx::sqlNumber(ID_Expedicao)))
                  : Select_Generico_Linha_SPR(QStringLiteral("Select Observacao_Expedicao From PR_Expedicao Where ID_Expedicao = %1")
                                                  .arg(vx::sqlNumber(ID_Expedicao)));
    Band &obs = rptOrdemExpedicao.summary();
    for (const char *nome : {"Obs_Pedido", "Obs_Pedido_Item"}) {
        // Caption and value are switched together, and in both directions, so an object filled
        // again with another row shows the two order remarks when that row has an order. This
        // comes before the test for an empty reply, so it does not depend on it.
        obs.text(QStringLiteral("qrl") + QLatin1String(nome)).setVisible(comPedido);
        obs.text(QStringLiteral("lb") + QLatin1String(nome)).setVisible(comPedido);
    }
    if (l.isEmpty())
        return;
    Definir(QStringLiteral("lbObs_Expedicao"), Valor(l, 0));
    if (comPedido) {
        Definir(QStringLiteral("lbObs_Pedido"), Valor(l, 1));
        Definir(QStringLiteral("lbObs_Pedido_Item"), Valor(l, 2));
    }
}

// The sheet is the one of the third party chosen in Preencher, so a processing third party brings
// its own delivery rules. Unloading type and delivery hour are left joins: a sheet without them
// still prints its other lines.
void TrptPR_Expedicao_Detalhado::Preencher_Ficha(qint64 Terceiro)
{
    using namespace expedicao_detalhada;
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_Geral(
        QStringLiteral("Select D.Descricao_Tipo_Descarga, H.Descricao_Horario_Entrega, F.Peso_Maximo_Fardo_FT,"
                       " F.Permite_Entrada_de_Carreta_FT, F.Tipo_Certificado_FT, F.Observacao_FT"
                       " From VD_Ficha_Tecnica_Cliente F"
                       " Left Join PG_Tipo_Descarga D On D.ID_Tipo_Descarga = F.ID_Tipo_Descarga"
                       " Left Join PG_Horario_Entrega H On H.ID_Horario_Entrega = F.ID_Horario_Entrega"
                       " Where F.ID_Terceiro = %1 and F.ID_Empresa = %2")
            .arg(vx::sqlNumber(Terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
    // Tells a missing sheet from one whose answer is no. Without it, an empty reply would compare
    // unequal to "S" and print "Não", and the certificate line would name a type nobody had
    // entered.
    const bool tem = !l.isEmpty();
    Definir(QStringLiteral("lbTipo_Descarga"), Valor(l, 0));
    Definir(QStringLiteral("lbHorario_Entrega"), Valor(l, 1));
    Definir(QStringLiteral("lbPeso_Maximo_Fardo"), Valor(l, 2));
    Definir(QStringLiteral("lbPermite_Carreta"),
            !tem ? QString() : Valor(l, 3) == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // Any code other than "M" on an existing sheet, an empty one included, takes the second text.
    Definir(QStringLiteral("lbTipo_Certificado"),
            !tem ? QString() : Valor(l, 4) == QLatin1String("M") ? QStringLiteral("Vandrelux") : QStringLiteral("Usina"));
    Definir(QStringLiteral("lbObservacao_FT"), Valor(l, 5));
}

PageModel TrptPR_Expedicao_Detalhado::Paginas()
{
    // Set ahead of the layout because the footer reads emissao_ through its reference; the time
    // shown is that of this run, not of the last Preencher.
    emissao_ = vx::now();
    return rptOrdemExpedicao.layout();
}

void TrptPR_Expedicao_Detalhado::Visualizar()
{
    emissao_ = vx::now();
    preview(rptOrdemExpedicao, owner_);
}
