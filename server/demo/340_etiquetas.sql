-- Labels: the coils of one supplier invoice received (invoice 4512, series 1, 10/03/2016) and,
-- under the same date, series and number, an invoice of another supplier; a cutting process
-- in progress (order 3401, process 1, status 2) with two destination lots, one for a customer's
-- order and one for stock; and a customer with a full address (São Paulo, of the geography
-- demo) for its address label.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Complemento, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (3400, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11444777000161', 'J', 'Avenida do Aço', 1500, NULL, 'Distrito Industrial', '09832000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@vandrelux.example', '11', '30125800'),
       (3401, 1, 'Usiminas', 'Usinas Siderúrgicas de Minas Gerais S.A.', '60894730000105', 'J', 'Avenida Pedro Linhares Gomes', 5431, NULL, 'Usiminas', '32210000', 55, 31, 3118601, 1, 'N', 'N', 'N', 'nfe@usiminas.example', '31', '30125837'),
       (3402, 1, 'CSN', 'Companhia Siderúrgica Nacional', '33042730000104', 'J', 'Rua Vinte e Um', 1000, NULL, 'Vila Santa Cecília', '32210000', 55, 31, 3118601, 1, 'N', 'N', 'N', 'nfe@csn.example', '31', '30125874'),
       (3403, 1, 'Metalúrgica Paulista', 'Metalúrgica Paulista Ltda', '45997418000153', 'J', 'Rua das Indústrias', 1250, 'Galpão 3', 'Mooca', '03105000', 55, 35, 3550308, 1, 'N', 'N', 'N', 'nfe@metalurgicapaulista.example', '11', '30125911');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Quantidade_Lote, ID_Fornecedor,
                     Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Numero_Lote_Fornecedor,
                     Volume_da_Usina_Mat_Terceiros, Proprietario_Lote, ID_Resp_Entrada_Lote, Observacao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES
  (1, 'R', 3401, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 12.480, 3401, '1', 4512, '2016-03-10 00:00:00', 'UM-778812',
   'V-2231', 3400, 1, 'Conferida na portaria', 1.5, 1200, NULL),
  (1, 'R', 3402, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 11.925, 3401, '1', 4512, '2016-03-10 00:00:00', 'UM-778813',
   'V-2231', 3400, 1, NULL, 1.5, 1200, NULL),
  (1, 'R', 3403, 5, 'BOBINA SAE 1020 3,00 X 1500,00 DECAPADO E OLEADO', 14.300, 3402, '1', 4512, '2016-03-10 00:00:00',
   'CSN-5530', NULL, 3400, 1, NULL, 3, 1500, NULL),
  (1, 'S', 3401, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 6.200, NULL, NULL, NULL, NULL, NULL, 'V-2231', 3400, 1, NULL, 1.5, 1200, 3000),
  (1, 'S', 3402, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 6.100, NULL, NULL, NULL, NULL, NULL, 'V-2231', 3400, 1, NULL, 1.5, 1200, 3000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (3401, 1, 'R', 3401, '2016-03-11 08:00:00'), (3402, 1, 'R', 3402, '2016-03-11 08:05:00'),
  (3403, 1, 'R', 3403, '2016-03-11 08:10:00');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Observacoes_PV) VALUES (3401, 1, 3403, 'Conforme pedido de compra do cliente');

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Data_Ordem_Producao) VALUES (3401, 1, '2016-03-14 07:30:00');

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, Serie_Lote_Pai,
                                        ID_Lote_Pai, Data_Inicio_Processo) VALUES
  (3401, 1, 2, 'R', 3401, '2016-03-14 08:00:00');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,
                                                 ID_Ordem_Producao_Processo, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                                 Qtde_OP_Proc_Item_Destino) VALUES
  (3401, 1, 3401, 1, 'S', 3401, 3401, 1, '2016-03-21 00:00:00', 6.200),
  (3402, 1, 3401, 1, 'S', 3402, NULL, NULL, NULL, 6.100);
