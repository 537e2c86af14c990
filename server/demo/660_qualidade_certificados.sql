-- Quality certificates of the head office. Quality 6201 has carbon and hardness limits. Coil
-- C006201 has its standard certificate (6201); sheet C006202 was cut from it and has none yet,
-- and sales order 6201 item 1 (Forjaria Alfa) asks for that sheet, a pending entry awaiting
-- its certificate. Sheet C006203 has a certificate for the same order awaiting release (6202);
-- C006204 is aluminium (product group 12) with its standard certificate (6203). The demo user
-- may release (10), see customers (12), include, alter and delete (28), change the date (33),
-- print certificates without order (119) and search them by lot (14) or invoice (15).
-- Invoice 123 of series 1 delivered lots C006205, C006206 and C006207 (aluminium) of the same
-- order item, each with its certificate (6204 to 6206); the customer's technical sheet names
-- the address certificates are mailed to, and the quality parameters name the certificate
-- printer and the quality manager (the demo user, with an outside address).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (10, 'Liberar Certificados', 'Liberar certificados de qualidade aguardando liberação'),
  (28, 'Cadastrar Certificados', 'Incluir, alterar, excluir e imprimir certificados de qualidade'),
  (33, 'Alterar Data do Certificado', 'Alterar a data de um certificado de qualidade'),
  (119, 'Imprimir Certificado Avulso', 'Imprimir certificados sem pedido de venda ou nota fiscal'),
  (14, 'Certificados do Lote', 'Procurar os certificados de um lote na emissão de certificados'),
  (15, 'Certificados da Nota Fiscal', 'Procurar uma nota fiscal na emissão de certificados');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 10, 'S'), (1, 1, 28, 'S'), (1, 1, 33, 'S'), (1, 1, 119, 'S'), (1, 1, 14, 'S'), (1, 1, 15, 'S');


INSERT INTO CQ_Status_Certificado (ID_Status_Certificado, Descricao_Status_Certificado) VALUES
  (1, 'Aguardando Liberação'), (2, 'Liberado');

INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (12, 'Alumínio');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Controle_de_SkipLote, Descr_Editavel_CadProduto,
                             Ativo_Imobilizado, Validacao_Dimensional_de_Largura, Aplicacao_Processo_Produtivo) VALUES
  (6201, 1, 12, 1, 'Chapa de Alumínio', 'CHAPA AL', 'S', 'N', 'N', 'N', 'S', 'N');

INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Qualidade_Disponivel,
                                   Perc_Carbono_Min, Perc_Carbono_Max, Perc_Manganes_Max, Dureza_Max, Controle_de_SkipLote, ID_Tipo_Resistencia) VALUES
  (6201, 1, 'SAE 1010 CERTIFICADA', 'S', 0.0500, 0.1300, 0.6000, 80, 'N', 1),
  (6202, 1, 'AL 1100', 'S', NULL, NULL, NULL, NULL, 'N', 1);

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal) VALUES
  (6201, 1, 11, 'TON', '2016-01-04 08:00:00', 'BOBINA SAE 1010 2,00 X 1200,00', 2.00, 1200, 0, 0, 0, 0, 0, 6201, 'N', 'N', 'S', 'S', 1, 1),
  (6202, 1, 10, 'TON', '2016-01-04 08:05:00', 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00 DECAPADO E OLEADO', 2.00, 1200, 3000, 0, 0, 0, 0,
   6201, 'N', 'S', 'S', 'S', 1, 1),
  (6203, 1, 6201, 'TON', '2016-01-04 08:10:00', 'CHAPA AL 1100 1,00 X 1000,00 X 2000,00', 1.00, 1000, 2000, 0, 0, 0, 0, 6202, 'N',
   'N', 'S', 'S', 1, 6);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Qualid_Material, ID_Qualid_Mat_Inicial,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES
  (1, 'C', 6201, 6201, 'BOBINA SAE 1010 2,00 X 1200,00', 6201, 6201, 'C', 6201, 2, 1200, NULL),
  (1, 'C', 6202, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 2, 1200, 3000),
  (1, 'C', 6203, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 2, 1200, 3000),
  (1, 'C', 6204, 6203, 'CHAPA AL 1100 1,00 X 1000,00 X 2000,00', 6202, 6202, 'C', 6204, 1, 1000, 2000),
  (1, 'C', 6205, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 2, 1200, 3000),
  (1, 'C', 6206, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 2, 1200, 3000),
  (1, 'C', 6207, 6203, 'CHAPA AL 1100 1,00 X 1000,00 X 2000,00', 6202, 6202, 'C', 6204, 1, 1000, 2000);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Pedido_Compra_Cliente, Observacoes_PV) VALUES
  (6201, 1, 1, 9, 'OC-2016/015', 'Conforme pedido de compra do cliente');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, ID_Qualidade_Material_PV,
                            Codigo_Material_no_Cliente, ID_Status_Pedido_Item, Espessura_PV, Largura_PV, Comprimento_PV,
                            Base_PV, Aba_PV, Abinha_PV, Diametro_PV, Observacao_Certificado) VALUES
  (6201, 1, 1, 6202, 6201, 'ALFA-CH200', 1, 2.00, 1200, 3000, 0, 0, 0, 0, 'Material isento de óleo.');

INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                            Data_Certificado, Dimensoes_Certif, Produto_Certif, Qualidade_Certif, Numero_Corrida_Certif,
                            Perc_Carbono_Certif, Perc_Manganes_Certif, Perc_Silicio_Certif, Perc_Fosforo_Certif,
                            Perc_Enxofre_Certif, Perc_Aluminio_Certif, Limite_Escoamento_Certif, Limite_Resistencia_Certif,
                            Perc_Alongamento_Certif, Dureza_Certificado, Dobramento_Certificado, Observacao_Certificado,
                            ID_Responsavel_Inclusao, Data_Inclusao_Certificado, ID_Responsavel_Liberacao,
                            Data_Liberacao_Certificado, ID_Status_Certificado, Perc_Calcio_Certif) VALUES
  (6201, 1, 'C', 6201, 6201, 0, 0, '2016-01-04 09:00:00', '2,00 X 1200,00', 'BOBINA', 'SAE 1010', 'H52817',
   0.0800, 0.3500, 0.0100, 0.0150, 0.0080, 0.0400, 210, 320, 38.000, 55, 'OK', NULL, 1, '2016-01-04 09:00:00', 1,
   '2016-01-04 09:00:00', 2, 0.0020),
  (6202, 1, 'C', 6203, 6202, 6201, 1, '2016-01-05 10:00:00', '2,00 X 1200,00 X 3000,00', 'CHAPA', 'SAE 1010 CERTIFICADA DO',
   'H52817', 0.0800, 0.3500, 0.0100, 0.0150, 0.0080, 0.0400, 210, 320, 38.000, 55, 'OK', 'Material isento de óleo.', 1,
   '2016-01-05 10:00:00', NULL, NULL, 1, 0.0020),
  (6203, 1, 'C', 6204, 6203, 0, 0, '2016-01-06 08:00:00', '1,00 X 1000,00 X 2000,00', 'CHAPA AL', 'AL 1100', 'AL7731',
   NULL, 0.0300, 0.2500, NULL, NULL, NULL, 95, 110, 25.000, NULL, NULL, NULL, 1, '2016-01-06 08:00:00', 1,
   '2016-01-06 08:00:00', 2, NULL);

INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Certificado) VALUES
  (1, 'C', 6202, 6201, 1, NULL), (1, 'C', 6203, 6201, 1, 6202);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete) VALUES
  (1, 123, 1, 1, 3, '2016-01-12 15:00:00', 2, '2016-01-12 15:00:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, ID_Pedido_Venda,
                                 ID_Pedido_Venda_Item, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES
  (1, 123, 1, 1, 6202, 6201, 1, 'C', 6205, 4.250), (1, 123, 2, 1, 6202, 6201, 1, 'C', 6206, 3.980),
  (1, 123, 3, 1, 6203, 6201, 1, 'C', 6207, 1.120);

INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                            Data_Certificado, Serie_NF_Saida, Numero_NF_Saida, Peso_NF_Saida, Dimensoes_Certif, Produto_Certif,
                            Qualidade_Certif, Numero_Corrida_Certif, Perc_Carbono_Certif, Perc_Manganes_Certif, Perc_Silicio_Certif,
                            Perc_Ferro_Certif, Perc_Magnesio_Certif, Limite_Escoamento_Certif, Limite_Resistencia_Certif,
                            Perc_Alongamento_Certif, Dureza_Certificado, Observacao_Certificado, ID_Responsavel_Inclusao,
                            Data_Inclusao_Certificado, ID_Responsavel_Liberacao, Data_Liberacao_Certificado, ID_Status_Certificado) VALUES
  (6204, 1, 'C', 6205, 6202, 6201, 1, '2016-01-12 09:00:00', 1, 123, 4.250, '2,00 X 1200,00 X 3000,00', 'CHAPA',
   'SAE 1010 CERTIFICADA DO', 'H52817', 0.0800, 0.3500, 0.0100, NULL, NULL, 210, 320, 38.000, 55, 'Material isento de óleo.', 1,
   '2016-01-12 09:00:00', 1, '2016-01-12 09:00:00', 2),
  (6205, 1, 'C', 6206, 6202, 6201, 1, '2016-01-12 09:05:00', 1, 123, 3.980, '2,00 X 1200,00 X 3000,00', 'CHAPA',
   'SAE 1010 CERTIFICADA DO', 'H52817', 0.0800, 0.3500, 0.0100, NULL, NULL, 210, 320, 38.000, 55, 'Material isento de óleo.', 1,
   '2016-01-12 09:05:00', 1, '2016-01-12 09:05:00', 2),
  (6206, 1, 'C', 6207, 6203, 6201, 1, '2016-01-12 09:10:00', 1, 123, 1.120, '1,00 X 1000,00 X 2000,00', 'CHAPA AL', 'AL 1100',
   'AL7731', NULL, 0.0300, 0.2500, 0.4500, 0.0100, 95, 110, 25.000, NULL, NULL, 1, '2016-01-12 09:10:00', 1,
   '2016-01-12 09:10:00', 2);


-- Electronic certificates of the mill Usina Norte (third party 3) to the head office: certificate
-- 4567 with two volumes (the first already linked to lot C006201) and certificate 4568 with one.
INSERT INTO CQ_Certificado_Receb_Eletr (ID_Certificado_Receb_Eletr, Transmissor_CEletr, Receptor_CEletr, Encomenda_CEletr,
                                        Encomenda_Item_CEletr, Numero_CEletr, Nota_Fiscal_CEletr, Numero_Volume_CEletr, Serie_Lote,
                                        ID_Lote, Data_Emissao_CEletr, Aplicacao_CEletr, Codigo_Tipo_Prod_CEletr, Dimensoes_CEletr,
                                        Numero_Corrida_Aciaria_CEletr, Peso_Material_CEletr, Peso_Liquido_MTon_CEletr,
                                        Vlr_LETracaoAmb1_CEletr, Vlr_LRTracaoAmb1_CEletr, Vlr_AlongTracaoAmb1_CEletr,
                                        Perc_Carbono_CEletr, Perc_Manganes_CEletr, Perc_Silicio_CEletr, Perc_Cobalto_CEletr,
                                        Vlr_Carbono_Equiv_CEletr, Qtd_Produtos_CEletr, Peso_Total_Mat_CEletr) VALUES
  (1, '11444777000161', '12345678000195', 123, 1, 4567, 890, '12', 'C', 6201, '2016-01-05 00:00:00', 'ESTAMPAGEM PROFUNDA', 'BQ',
   '2,00 X 1200,00 X BOBINA', 'H52817', 15230, 15180, 210, 320, 38.00, 0.08, 0.35, 0.01, 0.002, 0.14, 2, 30410),
  (2, '11444777000161', '12345678000195', 123, 1, 4567, 890, '13', NULL, NULL, '2016-01-05 00:00:00', 'ESTAMPAGEM PROFUNDA', 'BQ',
   '2,00 X 1200,00 X BOBINA', 'H52817', 15180, 15130, 212, 318, 37.50, 0.08, 0.35, 0.01, 0.002, 0.14, 2, 30410),
  (3, '11444777000161', '12345678000195', 124, 2, 4568, 891, '21', NULL, NULL, '2016-01-06 00:00:00', 'USO GERAL', 'BF',
   '3,00 X 1500,00 X BOBINA', 'H52940', 18020, 17990, 260, 380, 30.00, 0.12, 0.55, 0.02, 0.001, 0.22, 1, 18020);
